// The debug log as plain lines on stderr.
#pragma once

#include "platform/debug_log.h"

namespace sdl {

class StderrLog : public platform::DebugLog {
 public:
  void line(std::string_view text) override;
};

}  // namespace sdl
