/*
 * Builds a position's one-line name, leaving out empty fields.
 */
#include "platform/display.h"

namespace platform {

std::string describe(const ScreenRequest& screen) {
  std::string text =
      std::to_string(screen.sequence) + " " + std::to_string(screen.index) + " " + screen.kind;
  // The page depends on the category: without one, "2 3 clear" stays the same whatever page holds.
  if (!screen.category.empty()) {
    text += " " + screen.category + " " + std::to_string(screen.page);
  }
  if (!screen.label.empty()) {
    text += " " + screen.label;
  }
  return text;
}

}  // namespace platform
