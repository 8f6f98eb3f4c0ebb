// Where the built assets are: COLOURING_ASSETS in the environment, else the "assets" folder
// beside the binary (a build tree), else the install's share folder, found from the binary's
// own folder so that an installed tree works wherever it is moved.
#pragma once

#include <filesystem>

namespace backends {

std::filesystem::path assetsDir(const char* argv0);

}  // namespace backends
