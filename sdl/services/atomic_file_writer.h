// Replacing a file so that a crash or power cut at any moment leaves either the old
// content or the new one, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// Writes bytes to a fresh temporary file beside the target (<name>.tmp, whatever was there
// removed first: a file or a link by unlinking, an empty folder too), syncs it, renames it
// over the target and syncs the folder. Nothing once done; otherwise the step that failed and
// why, e.g. "remove shareObjectTime2.json.tmp: Directory not empty". The target is then
// untouched.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& folder,
                                               const std::string& fileName, std::string_view bytes);

}  // namespace sdl
