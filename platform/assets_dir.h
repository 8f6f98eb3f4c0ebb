// Where the built assets are: COLOURING_ASSETS in the environment, else beside the binary.
#pragma once

#include <filesystem>

namespace platform {

std::filesystem::path assetsDir(const char* argv0);

}  // namespace platform
