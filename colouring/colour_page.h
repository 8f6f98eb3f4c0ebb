// The colouring page: the palette's swatches, the colour selected, the freehand strokes drawn
// in it, the page's Next button, and the transition step that clears the page away.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "colouring/palette_table.h"
#include "platform/audio.h"
#include "platform/controls.h"
#include "screens/screen_walk.h"

namespace colouring {

class ColourPage {
 public:
  struct Context {
    platform::Controls controls;
    platform::Audio& audio;
    screens::ScreenWalk& walk;  // Next moves on to the transition step
  };

  explicit ColourPage(Context context) : c_(std::move(context)) {}

  // The title screen's part of the start-up: a fresh stroke layer slot for every colour.
  void startUp(platform::SoundId next, platform::SoundId grab);
  void bindControls(const screens::Position& current);
  // A page: swatches faded out, the base colours (and the extra ones once they are open)
  // selectable, Next armed; the page stays.
  void enter(const screens::Position& page, bool extrasOpen);
  // The transition step after a page: the page and its strokes go.
  void enterTransitionStep();
  // The page is left: its stroke handlers end with it.
  void leave();

 private:
  void armSelection(Set set);
  void selectColour(std::size_t entry);
  void startDraw(std::size_t entry);
  void drawLine(std::size_t entry);
  void stopDraw();
  void nextHandler(const std::string& transition);

  Context c_;
  std::array<platform::ObjectRef, kPalette.size()> swatches_;  // Purple ... BrightYellow
  platform::ObjectRef next_;  // the page's Next button: Next_Color2 ... Next_Color7Fruits
  // Stroke layer slots (line, lineR, ...), by palette entry.
  std::array<std::shared_ptr<scene::StrokeLayer>, kPalette.size()> lineSlots_;
  platform::SoundId colornextsound = 0;
  platform::SoundId grabcolor = 0;
};

}  // namespace colouring
