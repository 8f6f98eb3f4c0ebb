// The headless driver's transcript: one line per effect, in the order the effects happen.
#pragma once

#include <ostream>
#include <string>

namespace sim {

class Transcript {
 public:
  explicit Transcript(std::ostream& out) : out_(out) {}
  void line(const std::string& text) { out_ << text << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace sim
