#include "sdl/services/store_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "sdl/services/unique_fd.h"

namespace sdl {
namespace {

StoreFileContent tooBig(std::size_t size) {
  return {{}, size, std::nullopt};
}

// The step that failed and the system's words for errno, e.g. "read: Input/output error".
StoreFileContent failed(std::string_view step) {
  int error = errno;
  return {{}, 0, std::string(step) + ": " + std::generic_category().message(error)};
}

}  // namespace

StoreFileContent parseStoreFile(std::string_view bytes) {
  if (bytes.size() > kMaxStoreFileBytes) {
    return tooBig(bytes.size());
  }
  return {backends::decodeStore(std::string(bytes)), bytes.size(), std::nullopt};
}

StoreFileContent readStoreFile(const std::filesystem::path& file, const FileCalls& calls) {
  // Non-blocking, so that a pipe put where the file belongs cannot hang the app.
  UniqueFd fd(calls.open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    // Only a file that is not there is empty; ENOTDIR says a folder on the way is a file.
    if (errno == ENOENT || errno == ENOTDIR) {
      return {};
    }
    return failed("open");
  }
  struct stat info {};
  if (calls.fstat(fd.get(), &info) != 0) {
    return failed("stat");
  }
  if (!S_ISREG(info.st_mode)) {
    return {};
  }
  if (static_cast<std::size_t>(info.st_size) > kMaxStoreFileBytes) {
    return tooBig(static_cast<std::size_t>(info.st_size));
  }
  // One byte more than the cap shows a file that grew since it was measured.
  std::string bytes(kMaxStoreFileBytes + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = calls.read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return failed("read");
    }
    if (n == 0) {
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return parseStoreFile(bytes);
}

}  // namespace sdl
