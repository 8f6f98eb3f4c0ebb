// The script language's reference (docs/driver_script.md) has one heading for each command of
// the driver's table, written as the table writes it, and no other: a command added, dropped
// or given other arguments fails here until the page says so. --help prints the same list.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "tools/colouring_sim/script_runner.h"

namespace {

std::multiset<std::string> headingsOf(const std::string& file) {
  std::multiset<std::string> headings;
  std::ifstream in(file);
  const std::string start = "### `";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) == 0 && line.size() > start.size() && line.back() == '`') {
      headings.insert(line.substr(start.size(), line.size() - start.size() - 1));
    }
  }
  return headings;
}

TEST(DriverReference, HasOneHeadingForEachCommandAsTheTableWritesIt) {
  const auto syntax = colouring_sim::ScriptRunner::commandSyntax();
  const std::multiset<std::string> commands(syntax.begin(), syntax.end());
  EXPECT_EQ(headingsOf(DOCS_DIR "/driver_script.md"), commands);
}

}  // namespace
