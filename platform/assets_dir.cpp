/*
 * Resolves the assets folder without checking that it exists.
 */
#include "platform/assets_dir.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path assetsDir(const char* argv0) {
  if (const char* set = std::getenv("COLOURING_ASSETS"); set != nullptr && *set != '\0') {
    return set;
  }
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    // Without a readable /proc link, argv0 is taken relative to the current directory, not looked
    // up in PATH.
    exe = std::filesystem::absolute(argv0, ec);
  }
  return exe.parent_path() / "assets";
}

}  // namespace platform
