/*
 * Runs a colouring page as a chain of handlers, each arming the next. A click on a swatch arms
 * that colour's press, a press starts a stroke and arms move and release, and a release disarms
 * the moves. The stroke in progress is shared through lineSlots_, indexed by palette entry like
 * swatches_. bindControls comes before enter, which arms the controls it found.
 */
#include "colouring/colour_page.h"

#include "screens/category_table.h"

namespace colouring {

using scene::PointerEvent;

void ColourPage::startUp(platform::SoundId next, platform::SoundId grab) {
  colornextsound = next;
  grabcolor = grab;
  // Every slot holds a layer from the start, never shown until its colour's first stroke.
  for (std::size_t entry = 0; entry < kPalette.size(); ++entry) {
    lineSlots_[entry] = std::make_shared<scene::StrokeLayer>(std::string(kPalette[entry].swatch));
  }
}

void ColourPage::bindControls(const screens::Position& current) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    swatches_[i] = c_.controls.find(kPalette[i].swatch);
  }
  // Cleared first, so that a position that is not a page keeps no hold on the last page's button.
  next_.reset();
  if (current.kind == screens::Kind::page) {
    next_ = c_.controls.find(screens::nextButtonName(*current.category, current.page));
  }
}

// Arms the clicks that select a colour, but no press: nothing can be drawn in a colour until
// selectColour has run for it. page.category must not be null.
void ColourPage::enter(const screens::Position& page, bool extrasOpen) {
  if (extrasOpen) {
    armSelection(Set::extra);
  }
  c_.walk.stay();
  const auto& category = *page.category;
  std::string target = screens::transitionLabel(category, page.page);
  // The label is captured by value because the click comes long after this call has returned.
  c_.controls.armClick(next_, screens::nextHandlerName(category, page.page),
                       [this, target] { nextHandler(target); });
  for (const auto& swatch : swatches_) {
    platform::Controls::setOpacity(swatch, 0);
  }
  armSelection(Set::base);
}

void ColourPage::armSelection(Set set) {
  for (std::size_t entry = 0; entry < kPalette.size(); ++entry) {
    if (kPalette[entry].set == set) {
      c_.controls.armClick(swatches_[entry], kPalette[entry].selection,
                           [this, entry] { selectColour(entry); });
    }
  }
}

// With the press handlers gone, a press during the transition starts no stroke, and the next page
// begins with no colour armed.
void ColourPage::enterTransitionStep() {
  c_.controls.root().removeAll();
  for (const auto& colour : kPalette) {
    c_.controls.disarmWindow(PointerEvent::press, colour.strokeStart);
  }
}

// Leaves one colour at work: its press armed and its swatch opaque, the others disarmed and
// transparent. Selecting the same colour again ends in the same state.
void ColourPage::selectColour(std::size_t entry) {
  c_.controls.armWindow(PointerEvent::press, kPalette[entry].strokeStart,
                        [this, entry] { startDraw(entry); });
  platform::Controls::setOpacity(swatches_[entry], 1);
  for (std::size_t other = 0; other < kPalette.size(); ++other) {
    if (other != entry) {
      platform::Controls::setOpacity(swatches_[other], 0);
    }
  }
  c_.audio.play(grabcolor);
  for (std::size_t other = 0; other < kPalette.size(); ++other) {
    if (other != entry) {
      c_.controls.disarmWindow(PointerEvent::press, kPalette[other].strokeStart);
    }
  }
}

void ColourPage::startDraw(std::size_t entry) {
  const auto& colour = kPalette[entry];
  auto& root = c_.controls.root();
  auto layer = std::make_shared<scene::StrokeLayer>(std::string(colour.swatch));
  // The slot moves on to the new layer, so drawLine extends this stroke and an earlier one in the
  // same colour gets no more points.
  lineSlots_[entry] = layer;
  root.addLayer(layer);
  layer->moveTo(root.pointer());
  layer->setLineStyle({kBrushWidth, colour.rgb, kBrushOpacity});
  c_.controls.armWindow(PointerEvent::move, colour.strokeExtend,
                        [this, entry] { drawLine(entry); });
  // Every release ends the stroke its press began, even a tap with no move in between:
  // otherwise the line would follow an unpressed pointer or run on into the next page.
  c_.controls.armWindow(PointerEvent::release, "stopDraw", [this] { stopDraw(); });
}

void ColourPage::drawLine(std::size_t entry) {
  lineSlots_[entry]->lineTo(c_.controls.root().pointer());
  c_.controls.armWindow(PointerEvent::release, "stopDraw", [this] { stopDraw(); });
}

// Goes through the whole palette, since more than one colour's move handler may be armed. The
// press handler stays, so the next press starts another stroke in the selected colour.
void ColourPage::stopDraw() {
  for (const auto& colour : kPalette) {
    c_.controls.disarmWindow(PointerEvent::move, colour.strokeExtend);
  }
}

void ColourPage::nextHandler(const std::string& transition) {
  c_.audio.play(colornextsound);
  c_.walk.goTo(screens::Target::byLabel(transition), true);
}

void ColourPage::leave() {
  // No release on the screens after it ends a stroke of this page.
  c_.controls.disarmWindow(PointerEvent::release, "stopDraw");
}

}  // namespace colouring
