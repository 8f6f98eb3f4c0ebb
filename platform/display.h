// The display: the root view and the placed objects of each position.
#pragma once

#include <map>
#include <string>

#include "scene/root_view.h"

namespace platform {

// What a position shows; the logic fills it in, the backend builds it from the layouts.
struct ScreenRequest {
  int sequence = 0;      // 1 to 6 for "Scene 1" to "Scene 6"
  int index = 0;         // from 1 within the sequence
  std::string kind;      // title, clear, menu, page, transition, end
  std::string category;  // empty but for pages, transitions and end screens
  int page = 0;          // 0 for an end screen
  std::string label;     // empty when the position has none
  std::string layout;    // the layout to build from; empty for none
  std::map<std::string, std::string> substitutions;  // "{next}" and the like
  // A step the window shows by keeping the screen before it up, while play goes on past it.
  bool keepsScreenBefore = false;
};

// "SEQ INDEX KIND", then " CATEGORY PAGE" where there is a category, then " LABEL" where
// there is one: how transcripts and reports name a position.
std::string describe(const ScreenRequest& screen);

class Display {
 public:
  virtual ~Display() = default;
  virtual scene::RootView& root() = 0;
  // Replaces the placed objects of the position left with fresh ones of the requested layout.
  virtual void showScreen(const ScreenRequest& screen) = 0;
};

}  // namespace platform
