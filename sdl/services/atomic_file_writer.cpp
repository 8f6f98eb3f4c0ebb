#include "sdl/services/atomic_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "sdl/services/unique_fd.h"

namespace sdl {
namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself durable: until the folder is synced the new name may be lost.
bool syncFolder(const std::filesystem::path& folder) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) {
    return false;
  }
  // Some file systems cannot sync a folder and say so with EINVAL; they need no sync.
  return ::fsync(dir.get()) == 0 || errno == EINVAL;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& folder, const std::string& fileName,
                         std::string_view bytes) {
  if (folder.empty()) {
    return false;
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path target = folder / fileName;
  const std::filesystem::path temp = folder / (fileName + ".tmp");
  // Whatever a crash or someone else left at the temporary name goes first (a link goes,
  // not what it points at), and the new file is made afresh: an existing one is never opened,
  // so no link can send the bytes into another file and no pipe can block for ever.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
    return false;
  }
  UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    return false;
  }
  bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  written = fd.close() && written;
  if (!written || std::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return syncFolder(folder);
}

}  // namespace sdl
