#include "sdl/services/line_log.h"

#include <string>

namespace sdl {

void LineLog::line(std::string_view text) {
  // One write per line, so that lines from other writers never land inside it.
  std::string whole(text);
  whole += '\n';
  std::fwrite(whole.data(), 1, whole.size(), out_);
}

}  // namespace sdl
