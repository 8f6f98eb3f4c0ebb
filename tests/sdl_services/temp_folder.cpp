/*
 * Gives tests scratch folders, temporary environment values and whole-file reads and writes. Each
 * destructor undoes its constructor's change, so a test that returns early still cleans up. The
 * environment is process-wide, so overlapping overrides must end in reverse order.
 */
#include "tests/sdl_services/temp_folder.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace sdl_services_test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sdl-services-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder");
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Fault cases take permissions away; give them back so that everything can go.
  std::error_code ec;
  // Each entry gets its permissions before increment descends into it, so a subfolder left with
  // none can still be opened.
  for (auto it = std::filesystem::recursive_directory_iterator(
           path_, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name_(name) {
  // previous_ stays empty only for an unset variable; one set to "" is put back as "".
  if (const char* set = std::getenv(name)) {
    previous_ = set;
  }
  if (value != nullptr) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

ScopedEnvironment::~ScopedEnvironment() {
  if (previous_) {
    ::setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

// Members are destroyed in reverse, so the variable is put back before the folder goes.
TempDataHome::TempDataHome() : dataHome_("XDG_DATA_HOME", folder_.path().c_str()) {}

TempDataHome::~TempDataHome() = default;

std::optional<std::string> fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file sets failbit on bytes, not on in, so it gives an empty string rather than
  // nullopt.
  bytes << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes.str();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace sdl_services_test
