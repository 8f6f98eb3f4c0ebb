// The start's steps run in their table's order, a step that has more to do runs again, and a
// step that fails or throws ends the start there: nothing after it runs, and a throw is written
// as the app writes every failure.
#include "sdl/start/start_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using sdl::StepOutcome;

// What a step does when it is called: one of the outcomes, or a throw.
enum class Does { done, again, failed, throws };

// Three steps that log their calls and do what their script says, done once it runs out.
struct Steps {
  std::vector<std::string> calls;
  std::array<std::deque<Does>, 3> script;

  StepOutcome run(std::size_t step) {
    calls.push_back(std::string(1, static_cast<char>('a' + step)));
    Does does = Does::done;
    if (!script[step].empty()) {
      does = script[step].front();
      script[step].pop_front();
    }
    switch (does) {
      case Does::again:
        return StepOutcome::again;
      case Does::failed:
        return StepOutcome::failed;
      case Does::throws:
        throw std::runtime_error("layouts/16x10/title.json: not a layout");
      case Does::done:
        break;
    }
    return StepOutcome::done;
  }
  StepOutcome a() { return run(0); }
  StepOutcome b() { return run(1); }
  StepOutcome c() { return run(2); }
};

constexpr std::array<sdl::StartSteps<Steps>::Step, 3> kTable{&Steps::a, &Steps::b, &Steps::c};

struct Case {
  const char* name;
  std::deque<Does> second;  // what the second step does, call by call
  std::vector<std::string> calls;
  bool failed;
  std::string written;
};

std::string readAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    text.push_back(static_cast<char>(c));
  }
  return text;
}

TEST(StartSteps, RunInOrderAndEndAtAFailure) {
  const std::vector<Case> cases{
      {"every step done", {}, {"a", "b", "c"}, false, ""},
      {"a step with more to do runs again",
       {Does::again, Does::again},
       {"a", "b", "b", "b", "c"},
       false,
       ""},
      {"a failed step ends the start", {Does::failed}, {"a", "b"}, true, ""},
      {"a failure after more to do", {Does::again, Does::failed}, {"a", "b", "b"}, true, ""},
      {"a step that throws fails the start, its message written",
       {Does::throws},
       {"a", "b"},
       true,
       "colouring-book: layouts/16x10/title.json: not a layout\n"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Steps steps;
    steps.script[1] = each.second;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> failures(std::tmpfile(), &std::fclose);
    ASSERT_NE(failures, nullptr);
    sdl::StartSteps<Steps> chain(steps, kTable, failures.get());
    std::size_t runs = 0;
    while (chain.runNext()) {
      ASSERT_LT(++runs, 20U);
    }
    EXPECT_EQ(steps.calls, each.calls);
    EXPECT_EQ(chain.failed(), each.failed);
    EXPECT_EQ(readAll(failures.get()), each.written);
    // Over is over: nothing more runs.
    EXPECT_FALSE(chain.runNext());
    EXPECT_EQ(steps.calls, each.calls);
  }
}

}  // namespace
