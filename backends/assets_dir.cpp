#include "backends/assets_dir.h"

#include <cstdlib>
#include <system_error>

// COLOURING_INSTALLED_ASSETS comes from the build: the install's data folder relative to its
// binary folder.

namespace backends {

std::filesystem::path assetsDir(const char* argv0) {
  if (const char* set = std::getenv("COLOURING_ASSETS"); set != nullptr && *set != '\0') {
    return set;
  }
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    exe = std::filesystem::absolute(argv0, ec);
  }
  const auto folder = exe.parent_path();
  if (std::filesystem::is_directory(folder / "assets", ec)) {
    return folder / "assets";
  }
  return (folder / COLOURING_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace backends
