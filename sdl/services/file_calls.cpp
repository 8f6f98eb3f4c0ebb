/*
 * Plain forwards to the system's open, fstat and read, in one constant table whose reference stays
 * good until exit.
 */
#include "sdl/services/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

namespace sdl {

const FileCalls& systemFileCalls() {
  static constexpr FileCalls kSystem{
      [](const char* path, int flags) { return ::open(path, flags); },
      [](int fd, struct stat* info) { return ::fstat(fd, info); },
      [](int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); },
  };
  return kSystem;
}

}  // namespace sdl
