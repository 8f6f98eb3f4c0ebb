// Replacing a file so that a crash or power cut at any moment leaves either the old
// content or the new one, never a mix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sdl {

// Writes bytes to a fresh temporary file beside the target (<name>.tmp, whatever was there
// removed first), syncs it, renames it over the target and syncs the folder. False when any
// step failed; the target is then untouched.
bool writeFileAtomically(const std::filesystem::path& folder, const std::string& fileName,
                         std::string_view bytes);

}  // namespace sdl
