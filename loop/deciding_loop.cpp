#include "loop/deciding_loop.h"

#include <algorithm>
#include <cmath>

namespace loop {

DecidingLoop::DecidingLoop(app::AppController& controller, scene::RootView& root,
                           LoopWindow& window)
    : controller_(controller), root_(root), window_(window) {}

void DecidingLoop::start() {
  drawFrame(window_.nowMs());
}

void DecidingLoop::refitIfResized() {
  // A screen entered in another family brings its own stage.
  if (resized_ || window_.stageChanged()) {
    resized_ = false;
    refit();
  }
}

void DecidingLoop::refit() {
  fullRedraw_ = true;
  if (!window_.sized()) {
    return;
  }
  // The stage moves or scales under a finger that is down (a turn, a resize): its stroke
  // ends where the finger last was, as if lifted there, and the rest of that touch draws
  // nothing, so no line joins the old place to the new.
  if (root_.pointerDown()) {
    window_.abandonPress();
    root_.pointer(scene::PointerEvent::release, root_.pointer());
  }
  // The release may have moved on to a screen of another stage.
  window_.fitted();
}

NextStep DecidingLoop::afterEvents() {
  refitIfResized();
  if (!window_.ended()) {
    runDue();
  }
  if (!window_.ended()) {
    frameIfDue();
  }
  return nextStep(window_.nowMs());
}

void DecidingLoop::scheduleTick(double now) {
  if (!controller_.state().playing) {
    tickDue_.reset();
  } else if (!tickDue_) {
    tickDue_ = now + kTickMs;
  }
}

void DecidingLoop::runDue() {
  window_.runTimers();
  const double now = window_.nowMs();
  // Whatever ran since the last call (input, a timer, a notification) may have set the
  // controller playing on, or stopped it.
  scheduleTick(now);
  if (tickDue_ && *tickDue_ <= now && !window_.ended()) {
    // A late tick does not make up for the ones it missed.
    tickDue_ = std::max(*tickDue_ + kTickMs, now + 1);
    controller_.displayTick();
    ++tally_.ticks;
    scheduleTick(window_.nowMs());
  }
}

void DecidingLoop::frameIfDue() {
  // A display tick may have entered a screen of another family.
  refitIfResized();
  frameDue_.reset();
  if (holdsFrame()) {
    if (!holding_ && root_.revision() != drawnRevision_) {
      holding_ = true;
      ++tally_.held;
    }
    return;
  }
  holding_ = false;
  // The clock read once for what is decided before the frame and once after it: on the web
  // each read is a call out to the page.
  const double now = window_.nowMs();
  if (!needsFrame(now)) {
    return;
  }
  const double due = frameClock_.nextFrameAt(now);
  if (due <= now) {
    const double drawn = drawFrame(now);
    if (window_.playsOn(drawn)) {
      // What plays on by itself (the cheer) wakes the loop for its next frame.
      frameDue_ = frameClock_.nextFrameAt(drawn);
    }
  } else {
    frameDue_ = due;
  }
}

bool DecidingLoop::holdsFrame() const {
  // A step that shows nothing of its own lasts one display tick: presenting it would flash the
  // bare background between two pages. The old page stays up instead, and the next page's
  // set-up, one tick later, brings the frame that follows. Only while play goes on: a step
  // that stayed would never be drawn.
  return controller_.state().playing && window_.keepsScreenBefore();
}

bool DecidingLoop::needsFrame(double now) {
  if (window_.wantsWholeFrame(now)) {
    fullRedraw_ = true;
  }
  return fullRedraw_ || root_.revision() != drawnRevision_;
}

double DecidingLoop::drawFrame(double now) {
  frameClock_.frameStarted(now);
  window_.drawFrame(fullRedraw_, now);
  const double drawn = window_.nowMs();
  frameClock_.presentReturned(drawn);
  ++tally_.presented;
  drawnRevision_ = root_.revision();
  fullRedraw_ = false;
  return drawn;
}

NextStep DecidingLoop::nextStep(double now) {
  std::optional<double> next = tickDue_;
  if (auto inMs = window_.timerDueIn(now)) {
    next = std::min(next.value_or(now + *inMs), now + *inMs);
  }
  const bool frameFirst = frameDue_ && (!next || *frameDue_ <= *next);
  if (frameFirst) {
    next = frameDue_;
  }
  if (!next || window_.ended()) {
    return {-1, false};
  }
  return {static_cast<int>(std::clamp(std::ceil(*next - now), 0.0, 1e9)), frameFirst};
}

}  // namespace loop
