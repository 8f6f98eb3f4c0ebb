/*
 * Arms the category buttons and sends a click to that category's first page. bindControls looks
 * the buttons up by table index, and enter uses the same indexes, so it must run later.
 */
#include "screens/menu.h"

namespace screens {

void Menu::bindControls() {
  for (std::size_t c = 0; c < kCategories.size(); ++c) {
    categoryButtons_[c] = c_.controls.find(kCategories[c].button);
  }
}

void Menu::enter(bool unlocked) {
  // The categories that open after the unlock first, as they are armed with it.
  if (unlocked) {
    armWhere(true);
  }
  armWhere(false);
}

void Menu::armWhere(bool opensAfterUnlock) {
  for (std::size_t c = 0; c < kCategories.size(); ++c) {
    if (kCategories[c].opensAfterUnlock == opensAfterUnlock) {
      arm(c);
    }
  }
}

void Menu::arm(std::size_t c) {
  const auto& category = kCategories[c];
  // Capturing category by reference is sound because kCategories lasts for the whole program.
  c_.controls.armClick(categoryButtons_[c], category.handler,
                       [this, &category] { categoryHandler(category); });
}

void Menu::categoryHandler(const Category& category) {
  if (category.entersByLabel) {
    c_.walk.goTo(Target::byLabel("Color1"), false);
  } else {
    // Fish, for example, goes to sequence 4, index 1, which is its first page.
    c_.walk.goTo(Target::at(category.sequence, 1), true);
  }
  c_.audio.play(menusound);
}

}  // namespace screens
