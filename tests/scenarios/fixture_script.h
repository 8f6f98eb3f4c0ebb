// A script run by the headless driver on the scenarios' small layouts, for the tests that
// build their scripts in code: the transcript, with a failure where any line was an error.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/required_objects.h"
#include "scene/layout_library.h"
#include "tools/colouring_sim/script_runner.h"

namespace scenarios {

inline std::string runOnFixtureLayouts(const std::string& script) {
  static const auto layouts =
      scene::LayoutLibrary::load(std::string(SCENARIO_DIR) + "/layouts", app::requiredObjects());
  std::ostringstream out;
  colouring_sim::ScriptRunner runner(out, layouts);
  std::istringstream in(script);
  runner.run(in);
  EXPECT_FALSE(runner.failed()) << out.str();
  return out.str();
}

}  // namespace scenarios
