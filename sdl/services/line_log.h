// The debug log as plain lines on a stream of the host's choosing: standard error on a
// desktop, where a terminal shows it beside the failures; standard output on a page, whose
// console shows it as information and keeps standard error for the failures.
#pragma once

#include <cstdio>

#include "platform/debug_log.h"

namespace sdl {

class LineLog : public platform::DebugLog {
 public:
  explicit LineLog(std::FILE* out) : out_(out) {}
  void line(std::string_view text) override;

 private:
  std::FILE* out_;
};

}  // namespace sdl
