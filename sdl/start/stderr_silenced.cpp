/*
 * Moves the descriptor itself, not just the stream, so that direct writes to it vanish too; saved
 * is -1 when nothing was moved.
 */
#include "sdl/start/stderr_silenced.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace sdl {

bool withStderrSilenced(const std::function<bool()>& step) {
  std::fflush(stderr);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  int saved = nowhere < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved >= 0 && ::dup2(nowhere, STDERR_FILENO) < 0) {
    ::close(saved);
    saved = -1;
  }
  if (nowhere >= 0) {
    ::close(nowhere);
  }
  const bool result = step();
  if (saved >= 0) {
    // Text that step left buffered must go out before the descriptor is put back.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  }
  return result;
}

}  // namespace sdl
