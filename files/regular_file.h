// Reading a file the app loads (a layout, a drawing, a sound, the font, a store file): only a
// regular file of bounded size, judged on the descriptor it is read through. A pipe, a device
// or a folder in its place is refused at once instead of blocking or streaming for ever, and
// nothing can swap the file between the look and the read.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace files {

// The calls the reader makes, gathered so that a test can make them fail as failing storage
// does (an I/O error, no descriptors left) where no real file can.
struct FileCalls {
  int (*open)(const char* path, int flags);
  int (*fstat)(int fd, struct stat* info);
  ssize_t (*read)(int fd, void* buffer, std::size_t count);
};

// The operating system's own calls.
const FileCalls& systemFileCalls();

struct RegularFile {
  enum class Status {
    read,        // bytes holds the whole file
    missing,     // nothing there, or a folder on the way is a file
    notRegular,  // a folder, a pipe, a device, a socket: kind says which
    tooBig,      // sizeBytes is over the limit; nothing was read
    failed,      // there but unreadable: failure names the step and the system's words
  };
  Status status = Status::missing;
  std::string bytes;
  std::uint64_t sizeBytes = 0;
  std::string kind;
  std::string failure;
};

// Opens without blocking (a pipe's open would wait for a writer), looks at what the descriptor
// is, and reads at most mostBytes; a file that grows past that while it is read counts as too big.
RegularFile readRegularFile(const std::filesystem::path& file, std::size_t mostBytes,
                            const FileCalls& calls = systemFileCalls());

// Why the file cannot be used, for a message after its name, e.g. "cannot be read (a pipe, not
// a regular file)"; empty when it was read.
std::string refusal(const RegularFile& file, std::size_t mostBytes);

}  // namespace files
