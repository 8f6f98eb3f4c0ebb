#include "sdl/draw/frame_capture.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

#include "sdl/draw/sdl_handles.h"

namespace sdl {
namespace {

// An SDL stream that only appends to a byte buffer. The PNG writer does not check its writes,
// so it encodes here, and the file is written with every write and the close checked.
std::vector<unsigned char>& bufferOf(SDL_RWops* stream) {
  return *static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1);
}

struct FreeStream {
  void operator()(SDL_RWops* stream) const { SDL_FreeRW(stream); }
};

std::unique_ptr<SDL_RWops, FreeStream> appendingStream(std::vector<unsigned char>& buffer) {
  std::unique_ptr<SDL_RWops, FreeStream> stream(SDL_AllocRW());
  if (!stream) {
    return stream;
  }
  stream->hidden.unknown.data1 = &buffer;
  stream->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(bufferOf(self).size());
  };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only asking where it stands: the stream cannot go back.
    auto end = static_cast<Sint64>(bufferOf(self).size());
    return offset == 0 && whence != RW_SEEK_SET ? end : SDL_SetError("cannot seek");
  };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    const auto* bytes = static_cast<const unsigned char*>(data);
    bufferOf(self).insert(bufferOf(self).end(), bytes, bytes + size * count);
    return count;
  };
  stream->close = [](SDL_RWops*) { return 0; };
  return stream;
}

std::string failed(const std::string& file, int error) {
  return "cannot write " + file + ": " + std::generic_category().message(error);
}

// Every byte, then the close, checked: a full disk often shows only at the close.
std::optional<std::string> writeAll(int fd, const std::string& file,
                                    const std::vector<unsigned char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return failed(file, error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    return failed(file, errno);
  }
  return std::nullopt;
}

// A regular file (or none yet) is written beside itself and renamed into place once whole, so
// that a failed write leaves no file, not an empty or cut-short one, and an older shot stays
// as it was. Anything else named (a pipe, /dev/stdout, /dev/full) is written as it is: there is
// no file there to leave behind.
std::optional<std::string> writeFile(const std::string& file,
                                     const std::vector<unsigned char>& bytes) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
      return failed(file, errno);
    }
    return writeAll(fd, file, bytes);
  }
  std::string temp = file + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    return failed(file, errno);
  }
  // As a file the shot made by opening it would be: mkstemp makes it private to its owner.
  ::fchmod(fd, 0644);
  auto problem = writeAll(fd, file, bytes);
  if (!problem && std::rename(temp.c_str(), file.c_str()) != 0) {
    problem = failed(file, errno);
  }
  if (problem) {
    ::unlink(temp.c_str());
  }
  return problem;
}

}  // namespace

std::optional<std::string> saveFrame(SDL_Renderer* renderer, const std::string& file) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
    return std::string("no renderer output: ") + SDL_GetError();
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    return std::string("no surface: ") + SDL_GetError();
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                           surface->pitch) != 0) {
    return std::string("cannot read the frame back: ") + SDL_GetError();
  }
  // The frame is opaque; the read-back leaves alpha as the target held it.
  auto* bytes = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bytes[y * surface->pitch + x * 4 + 3] = 255;
    }
  }
  std::vector<unsigned char> png;
  auto stream = appendingStream(png);
  if (!stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    return "cannot encode " + file + ": " + SDL_GetError();
  }
  return writeFile(file, png);
}

}  // namespace sdl
