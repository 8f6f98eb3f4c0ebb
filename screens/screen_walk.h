// The walk through the screen table: which position is current, whether the display's tick
// plays on, and the moves. Each move first hands the row it leaves to the controller, which
// runs that position's clean-up, then shows the new position's screen and hands its row over,
// and the controller binds the controls and runs the position's entry action.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/display.h"
#include "screens/screen_table.h"

namespace screens {

class ScreenWalk {
 public:
  using Entered = std::function<void(std::size_t row)>;
  using Left = std::function<void(std::size_t row)>;

  ScreenWalk(platform::Display& display, Entered entered, Left left = {});

  // Makes index 1 of "Scene 1" current, playing on.
  void launch();
  // The display's tick: while playing on, advances to the next position.
  void tick();
  // A move to a position of the table; a target the table lacks leaves everything as it is.
  void goTo(const Target& target, bool playOn);
  // The current position stays until a handler moves on.
  void stay() { playing_ = false; }

  const ScreenTable& table() const { return table_; }
  std::size_t row() const { return current_; }
  const Position& current() const { return table_.at(current_); }
  bool playing() const { return playing_; }

 private:
  // Leaves the current position, when one is shown, and enters this one.
  void moveTo(std::size_t row);

  platform::Display& display_;
  Entered entered_;
  Left left_;
  ScreenTable table_;
  std::size_t current_ = 0;
  bool playing_ = true;
  bool shown_ = false;  // a position has been entered since the launch
};

// What the display is asked to show for a position.
platform::ScreenRequest screenRequest(const Position& position);

}  // namespace screens
