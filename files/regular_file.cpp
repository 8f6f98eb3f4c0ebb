/*
 * Reads a whole regular file into memory up to a size limit, and turns any other outcome into a
 * status that refusal puts into words. The system calls come in through FileCalls, so a caller can
 * substitute its own. The file is opened first and then examined through its descriptor, so the
 * checks and the reads concern the same file even if the path is replaced meanwhile.
 */
#include "files/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace files {
namespace {

// The descriptor, closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // A copy would close the same descriptor number twice, perhaps after it had been given to
  // another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

RegularFile failed(std::string_view step) {
  // Saved before anything else, since building the strings below may change errno. Call this
  // straight after the step that failed.
  const int error = errno;
  RegularFile file;
  file.status = RegularFile::Status::failed;
  file.failure = std::string(step) + ": " + std::generic_category().message(error);
  return file;
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "a folder";
  }
  if (S_ISFIFO(mode)) {
    return "a pipe";
  }
  if (S_ISCHR(mode) || S_ISBLK(mode)) {
    return "a device";
  }
  if (S_ISSOCK(mode)) {
    return "a socket";
  }
  return "not a plain file";
}

}  // namespace

const FileCalls& systemFileCalls() {
  // Static, so the returned reference stays valid after the call.
  static constexpr FileCalls kSystem{
      [](const char* path, int flags) { return ::open(path, flags); },
      [](int fd, struct stat* info) { return ::fstat(fd, info); },
      [](int fd, void* buffer, std::size_t count) { return ::read(fd, buffer, count); },
  };
  return kSystem;
}

RegularFile readRegularFile(const std::filesystem::path& path, std::size_t mostBytes,
                            const FileCalls& calls) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here and never reach the
  // check that turns it away.
  Descriptor fd(calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) {
      return {};
    }
    return failed("open");
  }
  struct stat info {};
  if (calls.fstat(fd.get(), &info) != 0) {
    return failed("stat");
  }
  RegularFile file;
  if (!S_ISREG(info.st_mode)) {
    file.status = RegularFile::Status::notRegular;
    file.kind = kindOf(info.st_mode);
    return file;
  }
  file.sizeBytes = static_cast<std::uint64_t>(info.st_size);
  // A file of exactly mostBytes is accepted.
  if (file.sizeBytes > mostBytes) {
    file.status = RegularFile::Status::tooBig;
    return file;
  }
  // One byte more than the limit shows a file that grew since it was measured.
  file.bytes.resize(static_cast<std::size_t>(file.sizeBytes) + 1);
  std::size_t got = 0;
  // A read may return less than was asked for, so only a return of 0 counts as the end. With a
  // limit of 10 and a measured size of 4, the buffer starts at 5: four bytes arrive, the next read
  // gives 0, and the loop ends.
  while (got < file.bytes.size()) {
    const ssize_t n = calls.read(fd.get(), file.bytes.data() + got, file.bytes.size() - got);
    // A signal interrupted the read before any data came, so it is tried again.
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
    if (got > mostBytes) {
      file.status = RegularFile::Status::tooBig;
      // The count read so far, not the full size: reading stops once the limit is passed.
      file.sizeBytes = got;
      file.bytes.clear();
      return file;
    }
    // A full buffer means the file has grown. With a limit of 10 the buffer goes from 5 to 10 to
    // 11, and an eleventh byte makes the file too big.
    if (got == file.bytes.size()) {
      file.bytes.resize(std::min(mostBytes + 1, file.bytes.size() * 2));
    }
  }
  // Drops the unused tail, which also covers a file that shrank after it was measured.
  file.bytes.resize(got);
  file.sizeBytes = got;
  file.status = RegularFile::Status::read;
  return file;
}

std::string refusal(const RegularFile& file, std::size_t mostBytes) {
  switch (file.status) {
    case RegularFile::Status::read:
      return "";
    case RegularFile::Status::missing:
      return "cannot be read (not found)";
    case RegularFile::Status::notRegular:
      return "cannot be read (" + file.kind + ", not a regular file)";
    case RegularFile::Status::tooBig:
      return "too big (" + std::to_string(file.sizeBytes) + " bytes, at most " +
             std::to_string(mostBytes) + ")";
    case RegularFile::Status::failed:
      return "cannot be read (" + file.failure + ")";
  }
  return "cannot be read";
}

}  // namespace files
