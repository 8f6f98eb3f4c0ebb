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

// The step and the system's words for errno, e.g. "create x.tmp: Permission denied".
std::string failed(std::string_view step) {
  return std::string(step) + ": " + std::generic_category().message(errno);
}

std::string failed(std::string_view step, const std::filesystem::path& file) {
  return failed(std::string(step) + " " + file.filename().string());
}

// Makes the rename itself durable: until the folder is synced the new name may be lost.
std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder and say so with EINVAL; they need no sync.
  if (!dir.valid() || (::fsync(dir.get()) != 0 && errno != EINVAL)) {
    return failed("sync the folder");
  }
  return std::nullopt;
}

// Clears the temporary name: whatever is there goes (a link goes, not what it points at),
// a folder only when empty. Linux says EISDIR for a folder, POSIX allows EPERM.
bool clearTemporary(const std::filesystem::path& temp) {
  if (::unlink(temp.c_str()) == 0 || errno == ENOENT) {
    return true;
  }
  return (errno == EISDIR || errno == EPERM) && ::rmdir(temp.c_str()) == 0;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& folder,
                                               const std::string& fileName,
                                               std::string_view bytes) {
  if (folder.empty()) {
    return "no folder to save in";
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path target = folder / fileName;
  const std::filesystem::path temp = folder / (fileName + ".tmp");
  // Whatever a crash or someone else left at the temporary name goes first (a link goes,
  // not what it points at), and the new file is made afresh: an existing one is never opened,
  // so no link can send the bytes into another file and no pipe can block for ever.
  if (!clearTemporary(temp)) {
    return failed("remove", temp);
  }
  UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    return failed("create", temp);
  }
  std::optional<std::string> problem;
  if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
    problem = failed("write", temp);
  }
  if (!fd.close() && !problem) {
    problem = failed("close", temp);
  }
  if (!problem && std::rename(temp.c_str(), target.c_str()) != 0) {
    problem = failed("rename", temp);
  }
  if (problem) {
    ::unlink(temp.c_str());
    return problem;
  }
  return syncFolder(folder);
}

}  // namespace sdl
