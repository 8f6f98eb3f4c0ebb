// The walk over a display that records what it is asked to show: where moves and ticks land,
// when a position is left, what a move the table cannot make leaves alone, and what a page
// asks the display for.
#include "screens/screen_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/category_table.h"

namespace screens {
namespace {

// Keeps every request in the order it came, so a test can count the screens shown and read the
// latest with back().
class RecordingDisplay : public platform::Display {
 public:
  scene::RootView& root() override { return root_; }
  void showScreen(const platform::ScreenRequest& screen) override { shown.push_back(screen); }

  std::vector<platform::ScreenRequest> shown;

 private:
  scene::RootView root_;
};

// The walk is declared last because it is built on display and its entry action writes to entered;
// members are constructed in this order and destroyed in reverse.
struct Walk : ::testing::Test {
  RecordingDisplay display;
  std::vector<std::size_t> entered;
  ScreenWalk walk{display, [this](std::size_t row) { entered.push_back(row); }};
};

TEST_F(Walk, EachMoveShowsItsScreenBeforeTheEntryActionRuns) {
  // This local walk hides the fixture's, because its entry action has to look at the display as
  // well as record the row.
  ScreenWalk walk(display, [this](std::size_t row) {
    // The row is recorded only after this check, so at the first entry one screen is shown and
    // none entered. A failed ASSERT leaves just the lambda, which leaves the row out and fails the
    // final comparison too.
    ASSERT_EQ(display.shown.size(), entered.size() + 1) << "entered before it was shown";
    entered.push_back(row);
  });
  walk.launch();
  walk.tick();
  walk.goTo(Target::byLabel("Menu"), false);
  EXPECT_EQ(entered, (std::vector<std::size_t>{0, 1, 2}));
}

// The clean-up of a position runs as it is left, before the next screen replaces it; the
// launch leaves nothing, as nothing was shown before it.
TEST_F(Walk, EachMoveLeavesThePositionBeforeTheNextScreenIsShown) {
  std::vector<std::string> log;
  ScreenWalk walk(
      display,
      [&](std::size_t row) {
        log.push_back("enter " + std::to_string(row) + " after " +
                      std::to_string(display.shown.size()) + " shown");
      },
      [&](std::size_t row) {
        log.push_back("leave " + std::to_string(row) + " after " +
                      std::to_string(display.shown.size()) + " shown");
      });
  walk.launch();
  walk.tick();
  walk.goTo(Target::byLabel("no such label"), true);
  walk.goTo(Target::byLabel("Menu"), false);
  EXPECT_EQ(log, (std::vector<std::string>{"enter 0 after 1 shown", "leave 0 after 1 shown",
                                           "enter 1 after 2 shown", "leave 1 after 2 shown",
                                           "enter 2 after 3 shown"}));
}

TEST_F(Walk, TicksPlayOnToTheEndOfTheSequenceAndStopThere) {
  walk.goTo(Target::at(3, 1), true);  // "Scene 3": Dinosaurs, 11 positions
  // The move enters the first of the 11 positions, ten ticks enter the rest, and the other ten
  // ticks must do nothing.
  for (int tick = 0; tick < 20; ++tick) {
    walk.tick();
  }
  EXPECT_EQ(walk.current().sequence, 3);
  EXPECT_EQ(walk.current().kind, Kind::end);
  EXPECT_FALSE(walk.playing());
  EXPECT_EQ(entered.size(), 11u) << "a tick past the end entered again";
}

TEST_F(Walk, ATickWhileStayingAndAMoveTheTableCannotMakeChangeNothing) {
  walk.goTo(Target::byLabel("Color1"), false);
  std::size_t row = walk.row();
  walk.tick();
  // An unknown label, a sequence past the sixth and an index past the 34 of sequence 1. All three
  // ask to play on, so playing() staying false shows that a failed move does not even take over
  // that flag.
  walk.goTo(Target::byLabel("no such label"), true);
  walk.goTo(Target::at(7, 1), true);
  walk.goTo(Target::at(1, 99), true);
  EXPECT_EQ(walk.row(), row);
  EXPECT_FALSE(walk.playing());
  EXPECT_EQ(entered.size(), 1u);
}

TEST_F(Walk, AStayHoldsThePositionAMoveOnPlaysAgain) {
  walk.launch();
  walk.stay();
  walk.tick();
  EXPECT_EQ(walk.row(), 0u);
  // Moving with true ends the stay, so the next tick goes on from index 1 to index 2.
  walk.goTo(Target::at(2, 1), true);
  walk.tick();
  EXPECT_EQ(walk.current().sequence, 2);
  EXPECT_EQ(walk.current().index, 2);
}

TEST_F(Walk, APageAsksForItsLayoutWithItsNextButtonAndPicture) {
  // Page n stands at index 2n - 1 in this sequence, so index 9 is page 5, and its button bears the
  // number 6.
  walk.goTo(Target::at(4, 9), false);  // Fish page 5
  // This refers into shown, which may reallocate when the next screen is pushed, so it has to be
  // read before the walk moves again.
  const auto& page = display.shown.back();
  EXPECT_EQ(page.kind, "page");
  EXPECT_EQ(page.category, "Fish");
  EXPECT_EQ(page.page, 5);
  EXPECT_EQ(page.layout, "page");
  EXPECT_EQ(page.substitutions.at(kNextPlaceholder), "Next_Color6Fish");
  EXPECT_EQ(page.substitutions.at(kPicturePlaceholder), "pictures/Fish_5.svg");

  walk.tick();
  walk.goTo(Target::at(4, 10), false);  // the transition after it
  const auto& transition = display.shown.back();
  EXPECT_EQ(transition.label, "Color6_dummy_Fish");
  EXPECT_EQ(transition.layout, "") << "a transition step shows no layout";
  EXPECT_TRUE(transition.substitutions.empty());
}

}  // namespace
}  // namespace screens
