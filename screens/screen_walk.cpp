/*
 * Launch, tick and goTo each pick a table row and pass it to moveTo, the one place that changes
 * the current row. There screenRequest turns the row into what the display shows.
 */
#include "screens/screen_walk.h"

#include <utility>

#include "screens/category_table.h"

namespace screens {

ScreenWalk::ScreenWalk(platform::Display& display, Entered entered, Left left)
    : display_(display), entered_(std::move(entered)), left_(std::move(left)) {}

void ScreenWalk::launch() {
  // With this cleared, moveTo hands no old row to left_, even on a second launch.
  shown_ = false;
  playing_ = true;
  moveTo(0);
}

void ScreenWalk::tick() {
  if (!playing_) {
    return;
  }
  auto next = table_.next(current_);
  if (!next) {
    // The last row stays current, and ticks do nothing until goTo or launch.
    playing_ = false;
    return;
  }
  moveTo(*next);
}

void ScreenWalk::goTo(const Target& target, bool playOn) {
  auto row = table_.find(target);
  if (!row) {
    return;  // every target a handler names is in the table
  }
  // Set before the move, so that a stay() called from entered_ has the last word.
  playing_ = playOn;
  moveTo(*row);
}

void ScreenWalk::moveTo(std::size_t row) {
  if (shown_ && left_) {
    left_(current_);
  }
  shown_ = true;
  current_ = row;
  display_.showScreen(screenRequest(table_.at(row)));
  // Last, so that a callback that moves again finds this row already current.
  entered_(row);
}

platform::ScreenRequest screenRequest(const Position& p) {
  platform::ScreenRequest screen;
  screen.sequence = p.sequence;
  screen.index = p.index;
  const KindRow& kind = kindRow(p.kind);
  screen.kind = std::string(kind.name);
  screen.layout = std::string(kind.layout);
  screen.label = p.label;
  screen.keepsScreenBefore = p.keepsScreenBefore;
  if (p.category != nullptr) {
    screen.category = std::string(p.category->name);
    screen.page = p.page;
  }
  if (kind.fillsPlaceholders) {
    screen.substitutions[kNextPlaceholder] = nextButtonName(*p.category, p.page);
    screen.substitutions[kPicturePlaceholder] = pictureFile(p.category->name, p.page);
  }
  return screen;
}

}  // namespace screens
