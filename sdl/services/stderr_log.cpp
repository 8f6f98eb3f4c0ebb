#include "sdl/services/stderr_log.h"

#include <cstdio>
#include <string>

namespace sdl {

void StderrLog::line(std::string_view text) {
  // One write per line, so that lines from other writers never land inside it.
  std::string whole(text);
  whole += '\n';
  std::fwrite(whole.data(), 1, whole.size(), stderr);
}

}  // namespace sdl
