/*
 * Plays an ad network's part with timers and drawn boxes. Settings go straight into a record found
 * by id, while loads, interstitial shows and the close queue a step that looks the ad up again
 * when it runs, since the ad may be gone by then, and tells its handlers from there. One
 * interstitial at most is up at a time: showing_ holds it from the request to the queued show,
 * shown_ from then until its close button is released. What alters the picture sets changed_,
 * which the main loop collects to learn that the overlay looks different.
 */
#include "sdl/overlay/stand_in_ads.h"

#include <algorithm>

#include "backends/banner_align.h"
#include "sdl/draw/press_look.h"
#include "sdl/draw/scene_painter.h"

namespace sdl {
namespace {

// How long the stand-in takes, as the network's test ads roughly do.
constexpr std::uint32_t kInitialiseMs = 400;
constexpr std::uint32_t kBannerLoadMs = 300;
constexpr std::uint32_t kInterstitialLoadMs = 600;

// The network's code for a request it can't serve as asked (here: no ad unit set).
constexpr const char* kInvalidRequest = "1";
// What a show of an interstitial that has not loaded reports.
constexpr const char* kNotReady = "not-ready";

// In stage units. Only the width and height count: bannerRect replaces x and y.
constexpr scene::Rect kBannerSize{0, 0, 320, 50};

constexpr const char* kCloseDocument =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 88 88'>"
    "<circle cx='44' cy='44' r='40' fill='#FFFFFF' stroke='#5F6368' stroke-width='4'/>"
    "<path d='M28 28 L60 60 M60 28 L28 60' stroke='#3C4043' stroke-width='8' "
    "stroke-linecap='round'/></svg>";

// Text size follows the stage's scale, rounded to the nearest pixel: 26 units at scale 0.75 give
// 20 px. The floor of 1 keeps a tiny window from asking for text of size 0.
void label(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit, const scene::Rect& where,
           const char* text, double sizeUnits, std::uint32_t rgb) {
  const scene::PixelRect box = fit.toPixels(where);
  const int sizePx = std::max(1, static_cast<int>(sizeUnits * fit.scale + 0.5));
  copyCentred(renderer, art.text(text, sizePx, rgb, box.w), box);
}

// The end of a load: an ad with no unit fails as a request the network can't serve; any other
// has loaded, and the caller tells its handlers.
template <typename Ad>
bool loaded(Ad& ad) {
  // The unit is read when the load ends, not when it is asked for, so one set while the load is
  // still queued counts.
  if (ad.data.unit.empty()) {
    ad.handlers.deliver({platform::AdEvent::error, kInvalidRequest});
    return false;
  }
  // Set before the caller delivers the loaded event, so a handler that shows the ad at once finds
  // it ready.
  ad.data.loaded = true;
  return true;
}

}  // namespace

void StandInAds::later(std::uint32_t delayMs, std::function<void()> run) {
  queue_.start(delayMs, std::move(run));
}

void StandInAds::initialise() {
  later(kInitialiseMs, [this] { runInitialised(); });
}

// The banner exists at once, but its id is handed over from the loop, not from inside this call. A
// banner removed in between is reported as 0, the id that stands for none.
void StandInAds::createBanner(std::function<void(platform::BannerId)> callback) {
  const platform::BannerId id = newId();
  addBanner(id);
  later(0, [this, id, callback = std::move(callback)] {
    callback(findBanner(id) != nullptr ? id : 0);
  });
}

void StandInAds::setBannerUnit(platform::BannerId banner, std::string_view unitId) {
  if (auto* found = findBanner(banner)) {
    found->data.unit = unitId;
  }
}

void StandInAds::setBannerPosition(platform::BannerId banner, platform::HorizontalAlign h,
                                   platform::VerticalAlign v) {
  if (auto* found = findBanner(banner)) {
    found->data.h = h;
    found->data.v = v;
    changed_ = true;
  }
}

void StandInAds::loadBanner(platform::BannerId banner) {
  later(kBannerLoadMs, [this, banner] {
    if (auto* found = findBanner(banner); found != nullptr && loaded(*found)) {
      changed_ = true;
      found->handlers.deliver({platform::AdEvent::loaded, {}});
    }
  });
}

// The two flags may be set in either order, and paint draws the banner once both are true. Asking
// before the load is therefore enough, and no second call is needed.
void StandInAds::showBanner(platform::BannerId banner) {
  if (auto* found = findBanner(banner)) {
    // As on the device: asked early, it appears once its ad has loaded.
    found->data.showAsked = true;
    changed_ = true;
  }
}

void StandInAds::destroyBanner(platform::BannerId banner) {
  if (removeBanner(banner)) {
    changed_ = true;
  }
}

platform::InterstitialId StandInAds::createInterstitial() {
  const platform::InterstitialId id = newId();
  addInterstitial(id);
  return id;
}

void StandInAds::setInterstitialUnit(platform::InterstitialId interstitial,
                                     std::string_view unitId) {
  if (auto* found = findInterstitial(interstitial)) {
    found->data.unit = unitId;
  }
}

// Unlike a banner's load this leaves changed_ alone: a loaded interstitial draws nothing until it
// is shown.
void StandInAds::loadInterstitial(platform::InterstitialId interstitial) {
  later(kInterstitialLoadMs, [this, interstitial] {
    if (auto* found = findInterstitial(interstitial); found != nullptr && loaded(*found)) {
      found->handlers.deliver({platform::AdEvent::loaded, {}});
    }
  });
}

// Decides twice: now, whether to cover the screen from the next frame, and again on the loop,
// whether the show succeeds. With two loaded ads A and B shown in one step, A takes showing_ and B
// does not; the queue then shows A, and B's step finds shown_ set and reports failedToShow.
void StandInAds::showInterstitial(platform::InterstitialId interstitial) {
  // What the show below decides is known already; only its outcome waits for the loop.
  if (const auto* found = findInterstitial(interstitial);
      found != nullptr && found->data.loaded && shown_ == 0 && showing_ == 0) {
    showing_ = interstitial;
    changed_ = true;
  }
  later(0, [this, interstitial] {
    // Only the step of the ad that holds showing_ clears it. On success shown_ is set further down
    // in the same step, so coversScreen does not turn false between the two.
    if (showing_ == interstitial) {
      showing_ = 0;
    }
    auto* found = findInterstitial(interstitial);
    if (found == nullptr) {
      return;
    }
    if (!found->data.loaded || shown_ != 0) {
      found->handlers.deliver({platform::AdEvent::failedToShow, kNotReady});
      return;
    }
    // One show per load, as with the network's interstitials.
    found->data.loaded = false;
    // State is complete before the handlers hear of the show. Clearing the press state means a
    // finger already down when the ad appears cannot close it by lifting: the press has to land on
    // the button first.
    shown_ = interstitial;
    closePressed_ = false;
    closeOver_ = false;
    changed_ = true;
    found->handlers.deliver({platform::AdEvent::shown, {}});
  });
}

bool StandInAds::pointer(const PointerAction& action, const StageFit& fit) {
  if (shown_ == 0) {
    return false;
  }
  // Tested in stage units against the same rectangle that paintInterstitial draws from, so the
  // target and the picture move together when the window is resized.
  const bool onClose = standInCloseButton(fit.stage).contains(fit.toStage(action.xPx, action.yPx));
  // The button draws pressed while the finger that went down on it is still on it, as the
  // app's own controls do; moving off lets it go, moving back presses it again.
  const bool over =
      action.event != scene::PointerEvent::release &&
      (action.event == scene::PointerEvent::press ? onClose : closePressed_ && onClose);
  if (over != closeOver_) {
    closeOver_ = over;
    changed_ = true;
  }
  if (action.event == scene::PointerEvent::press) {
    closePressed_ = onClose;
    return true;
  }
  // The order of these tests matters: the exchange runs for a release only, so a move keeps
  // closePressed_ while a release clears it wherever it lands. Closing needs both ends on the
  // button; a press on the card that slides onto it does nothing.
  if (action.event != scene::PointerEvent::release || !std::exchange(closePressed_, false) ||
      !onClose) {
    return true;
  }
  // Input returns to the app at once, while the dismissed event waits for the loop. The id is kept
  // in closed because shown_ is already 0 by then, which also lets a handler of that event show
  // another interstitial.
  const platform::InterstitialId closed = std::exchange(shown_, 0);
  changed_ = true;
  later(0, [this, closed] {
    if (auto* found = findInterstitial(closed)) {
      found->handlers.deliver({platform::AdEvent::dismissed, {}});
    }
  });
  return true;
}

// Shares out the space left over beside the banner: on a stage 1280 wide, a share of 0.5 puts x at
// (1280 - 320) * 0.5 = 480.
scene::Rect StandInAds::bannerRect(const StandInBanner& banner, scene::Size stage) {
  scene::Rect r = kBannerSize;
  r.x = (stage.w - r.w) * backends::alignment(banner.h).share;
  r.y = (stage.h - r.h) * backends::alignment(banner.v).share;
  return r;
}

void StandInAds::paintBanner(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit,
                             const StandInBanner& banner) const {
  const scene::Rect where = bannerRect(banner, fit.stage);
  const scene::PixelRect box = fit.toPixels(where);
  const SDL_Rect strip{box.x, box.y, box.w, box.h};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0x5F, 0x63, 0x68, 255);
  SDL_RenderFillRect(renderer, &strip);
  // The border is the outer fill left visible around the inner one: 2 stage units, so 2 px at
  // scale 0.75, and never less than one pixel.
  const int border = std::max(1, static_cast<int>(fit.scale * 2 + 0.5));
  const SDL_Rect inner{box.x + border, box.y + border, box.w - 2 * border, box.h - 2 * border};
  SDL_SetRenderDrawColor(renderer, 0xF1, 0xF3, 0xF4, 255);
  SDL_RenderFillRect(renderer, &inner);
  label(renderer, art, fit, where, "Test Ad", 26, 0x3C4043);
}

void StandInAds::paintInterstitial(SDL_Renderer* renderer, ArtCache& art,
                                   const StageFit& fit) const {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0x20, 0x21, 0x24, 255);
  // The clear reaches the whole window, including what lies outside the stage, so nothing of the
  // app shows at the edges.
  SDL_RenderClear(renderer);
  const scene::Rect panel = standInCard(fit.stage);
  const scene::PixelRect card = fit.toPixels(panel);
  copyCentred(renderer, art.fill(0xFFFFFFFF, card.w, card.h), card);
  label(renderer, art, fit, {panel.x, panel.y + 170, panel.w, 140}, "Test Ad", 96, 0x202124);
  label(renderer, art, fit, {panel.x, panel.y + 330, panel.w, 80},
        "This is a stand-in for an interstitial ad.", 34, 0x5F6368);
  // Only the drawn box sinks under the finger; pointer keeps testing the full button, so the
  // pressed look does not change what counts as on it.
  scene::PixelRect close = fit.toPixels(standInCloseButton(fit.stage));
  Uint8 shade = 255;
  if (closeOver_) {
    close = sunkBox(close);
    shade = static_cast<Uint8>(kSunkShade);
  }
  copyCentred(renderer, art.document("close", kCloseDocument, close.w, close.h), close, 255, shade);
}

void StandInAds::paint(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit) const {
  for (const auto& [id, banner] : banners()) {
    if (banner.data.loaded && banner.data.showAsked) {
      paintBanner(renderer, art, fit, banner.data);
    }
  }
  // Painted last: its clear wipes the banners drawn above.
  if (coversScreen()) {
    paintInterstitial(renderer, art, fit);
  }
}

}  // namespace sdl
