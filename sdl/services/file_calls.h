// The file-system calls the store reader makes, gathered so that a test can make them fail
// the way failing storage does (an I/O error, no descriptors left) where no real file can.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace sdl {

struct FileCalls {
  int (*open)(const char* path, int flags);
  int (*fstat)(int fd, struct stat* info);
  ssize_t (*read)(int fd, void* buffer, std::size_t count);
};

// The operating system's own calls.
const FileCalls& systemFileCalls();

}  // namespace sdl
