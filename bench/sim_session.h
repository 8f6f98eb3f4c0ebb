// The headless driver with the fixture layouts of the scenario tests, fed lines of script,
// its transcript thrown away.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "scene/geometry.h"
#include "scene/layout_library.h"
#include "tools/colouring_sim/script_runner.h"

namespace bench {

// Where the page layout of the fixture keeps the picture, clear of every control.
inline constexpr scene::Rect kPictureArea{300, 150, 680, 500};

// A stream buffer that takes every character and keeps none.
class DiscardBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class SimSession {
 public:
  SimSession();

  colouring_sim::ScriptRunner& runner() { return *runner_; }
  // Runs each line; false when any was an error.
  bool run(const std::vector<std::string>& lines);
  bool run(const std::string& line);

 private:
  scene::LayoutLibrary layouts_;
  DiscardBuffer discard_;
  std::ostream out_{&discard_};
  std::unique_ptr<colouring_sim::ScriptRunner> runner_;
  int lineNumber_ = 0;
};

}  // namespace bench
