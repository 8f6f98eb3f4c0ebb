// The debug log: plain text lines.
#pragma once

#include <string_view>

namespace platform {

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void line(std::string_view text) = 0;
};

}  // namespace platform
