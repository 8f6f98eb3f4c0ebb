// The headless driver's transcript: one line per effect, in the order the effects happen.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace sim {

class Transcript {
 public:
  explicit Transcript(std::ostream& out) : out_(out) {}
  // Control characters (a script's escape sequences or NUL bytes, echoed back) are written as
  // \xHH, so that the transcript is text: one line per line, safe to show in a terminal.
  void line(std::string_view text);

 private:
  std::ostream& out_;
};

}  // namespace sim
