#include "sdl/services/atomic_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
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

// Makes a temporary file of this save's own beside the target, under a name nothing else
// holds (.<name>.<8 hex digits>): created afresh with O_EXCL, so nothing already there (a
// folder, a pipe, a link, a file left by a crash or by the user) is opened, followed or
// removed. A taken name is tried again under another; its path is in temp.
UniqueFd createTemporary(const std::filesystem::path& folder, const std::string& fileName,
                         std::filesystem::path& temp) {
  // Unguessable is not needed (O_EXCL keeps whatever is there safe), only unlikely to be
  // taken: the process and the moment, stepped on at each try.
  std::uint64_t seed =
      static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15u ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 16; ++attempt) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    char suffix[9];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(seed >> 32));
    temp = folder / ("." + fileName + "." + suffix);
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.valid() || errno != EEXIST) {
      return fd;
    }
  }
  return UniqueFd(-1);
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
  std::filesystem::path temp;
  UniqueFd fd = createTemporary(folder, fileName, temp);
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
