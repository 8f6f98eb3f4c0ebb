// Replacing a file so that a crash or power cut at any moment leaves either the old
// content or the new one, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// Writes bytes to a temporary file of its own making beside the target (a name nothing else
// holds, created afresh: whatever else stands in the folder is left as it is), syncs it,
// renames it over the target and syncs the folder. Nothing once done; otherwise the step that
// failed and why, e.g. "create .shareObjectTime2.json.5f3a09c1: Permission denied". The
// target is then untouched, and the temporary file gone.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& folder,
                                               const std::string& fileName, std::string_view bytes);

}  // namespace sdl
