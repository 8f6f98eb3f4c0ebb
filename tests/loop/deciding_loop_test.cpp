// The app's main loop on virtual time, as the headless driver runs it: the frame the screen
// before keeps up through a transition step, the press a refit ends, and how ticks and frames
// are paced. Each case is a script; `frames` prints what the loop decided.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/scenarios/fixture_script.h"

namespace {

std::string run(const std::string& script) {
  return scenarios::runOnFixtureLayouts(script);
}

// The transcript's lines that start with prefix, in order, joined by newlines.
std::string linesOf(const std::string& transcript, const std::string& prefix) {
  std::istringstream lines(transcript);
  std::string picked;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) == 0) {
      picked += line + "\n";
    }
  }
  return picked;
}

// On the first page, Red chosen, after one run of the loop.
std::string onAPage() {
  return "launch\nclick buttonColorStart\nclick ColorCars\nclick Red\nrun 100\n";
}

TEST(DecidingLoopTest, TheTransitionStepKeepsThePageUpUntilTheNextPageIsDrawn) {
  const std::string transcript = run(onAPage() +
                                     "frames\n"
                                     // Next enters the transition step, playing on: no frame
                                     // until the tick brings the next page.
                                     "click Next_Color2\n"
                                     "run 10\nframes\n"
                                     "run 10\nframes\n"
                                     "run 100\nframes\n");
  EXPECT_EQ(linesOf(transcript, "frames"),
            "frames presented 1 held 0 ticks 0\n"
            "frames presented 1 held 1 ticks 0\n"
            "frames presented 2 held 1 ticks 1\n"
            "frames presented 2 held 1 ticks 1\n");
  EXPECT_NE(transcript.find("screen 1 6 page Cars 2"), std::string::npos);
}

// A stroke under way when the window changes size ends where the finger was, as a release
// there; the rest of that touch draws nothing, and the next press draws again.
TEST(DecidingLoopTest, ARefitUnderAFingerEndsItsStrokeAndDropsTheRestOfTheTouch) {
  const std::string transcript = run(onAPage() +
                                     "press 300 300\nmove 320 300\n"
                                     "display 1400 800\nrun 20\n"
                                     "move 400 300\nrelease 400 300\ndump\n"
                                     "press 300 500\nmove 320 500\nrelease 320 500\ndump\n");
  EXPECT_EQ(linesOf(transcript, "stroke "),
            "stroke Red FF0000 1\n"
            "stroke Red FF0000 1\nstroke Red FF0000 1\n");
  EXPECT_EQ(linesOf(transcript, "state move"), "state move -\nstate move -\n");
}

TEST(DecidingLoopTest, AWindowThatKeepsItsSizeEndsNoStroke) {
  const std::string transcript =
      run(onAPage() + "press 300 300\nmove 320 300\nrun 20\nmove 340 300\ndump\n");
  EXPECT_EQ(linesOf(transcript, "stroke "), "stroke Red FF0000 2\n");
}

// Moves reach the app as they come, but frames go out at most once per refresh: a burst
// between two steps is one frame, and moves every 2 ms for 100 ms are six or seven frames.
TEST(DecidingLoopTest, FramesFollowTheRefreshNotTheMoves) {
  std::string burst = onAPage() + "press 300 300\n";
  for (int i = 1; i <= 20; ++i) {
    burst += "move " + std::to_string(300 + i) + " 300\n";
  }
  burst += "run 1\nframes\n";
  EXPECT_EQ(linesOf(run(burst), "frames"), "frames presented 2 held 0 ticks 0\n");

  std::string steady = onAPage() + "press 300 300\n";
  for (int i = 1; i <= 50; ++i) {
    steady += "move " + std::to_string(300 + i) + " 300\nrun 2\n";
  }
  steady += "frames\n";
  const std::string frames = linesOf(run(steady), "frames");
  const long long presented = std::stoll(frames.substr(std::string("frames presented ").size()));
  EXPECT_GE(presented - 1, 6) << frames;
  EXPECT_LE(presented - 1, 7) << frames;
}

// A tick that falls due while the loop is not stepped (a `wait`) runs once when it next steps,
// not once for each refresh it missed; a staying screen asks for no ticks at all.
TEST(DecidingLoopTest, ALateTickDoesNotMakeUpForTheOnesItMissed) {
  const std::string transcript = run(onAPage() +
                                     "run 500\nframes\n"
                                     "click Next_Color2\nrun 1\nwait 200\nrun 1\nframes\n");
  EXPECT_EQ(linesOf(transcript, "frames"),
            "frames presented 1 held 0 ticks 0\n"
            "frames presented 2 held 1 ticks 1\n");
  EXPECT_EQ(linesOf(transcript, "screen"),
            "screen 1 1 title\nscreen 1 3 menu Menu\nscreen 1 4 page Cars 1 Color1\n"
            "screen 1 5 transition Cars 1 Color2_dummy\nscreen 1 6 page Cars 2\n");
}

TEST(DecidingLoopTest, NothingIsDecidedBeforeTheLoopRuns) {
  EXPECT_EQ(linesOf(run("frames\nlaunch\nframes\nrun 0\nframes\n"), "frames"),
            "frames presented 0 held 0 ticks 0\n"
            "frames presented 0 held 0 ticks 0\n"
            "frames presented 1 held 0 ticks 0\n");
}

}  // namespace
