// The menu: its category buttons and their handlers.
#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/controls.h"
#include "screens/category_table.h"
#include "screens/screen_walk.h"

namespace screens {

class Menu {
 public:
  struct Context {
    platform::Controls controls;
    platform::Audio& audio;
    ScreenWalk& walk;
  };

  explicit Menu(Context context) : c_(std::move(context)) {}

  void startUp(platform::SoundId category) { menusound = category; }
  void bindControls();
  // Arms the category buttons; those that open after the unlock only once it has come.
  void enter(bool unlocked);

 private:
  void armWhere(bool opensAfterUnlock);
  void arm(std::size_t category);
  void categoryHandler(const Category& category);

  Context c_;
  std::array<platform::ObjectRef, kCategories.size()> categoryButtons_;  // ColorCars ...
  platform::SoundId menusound = 0;
};

}  // namespace screens
