#include "sdl/draw/cheer.h"

#include <algorithm>
#include <cmath>

namespace sdl {
namespace {

// White shapes, tinted per spark: a round-cornered star with a soft darker rim, and a strip of
// confetti. Each keeps a clear margin inside its texture, so that turned and scaled with
// smooth sampling its edges blend into the screen instead of ending on the texture's own.
constexpr const char* kStarDocument =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-8 -8 116 116'>"
    "<path d='M50 6 L62 37 L95 38 L69 59 L78 92 L50 73 L22 92 L31 59 L5 38 L38 37 Z' "
    "fill='#FFFFFF' stroke='#C8C8C8' stroke-width='6' stroke-linejoin='round'/></svg>";
constexpr const char* kConfettiDocument =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-8 -8 66 116'>"
    "<rect x='2' y='2' width='46' height='96' rx='10' fill='#FFFFFF'/></svg>";
// The share of each texture's side its shape spans, the margin left out.
constexpr double kStarSpan = 100.0 / 116;
constexpr double kConfettiSpanX = 50.0 / 66;
constexpr double kConfettiSpanY = 100.0 / 116;
// The size the shapes are rasterised at, in stage units: the largest a spark is drawn.
constexpr double kStarUnits = 40;
constexpr double kConfettiUnits = 16;
// Room left between the sparks and the controls under the art.
constexpr double kControlMargin = 6;

std::shared_ptr<scene::PlacedObject> shownArt(const scene::RootView& root) {
  auto found = root.find(std::string(Cheer::kArtName));
  return found && found->visible() && found->opacity() > 0 ? found : nullptr;
}

// The stage above the highest control that lies below the middle of the art.
scene::Rect fieldFor(const scene::RootView& root, const scene::Rect& art) {
  const scene::Size stage = root.stage();
  double bottom = stage.h;
  const double middle = art.y + art.h / 2;
  for (const auto& child : root.children()) {
    if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
      const auto& object = **placed;
      // Controls that start above the art's middle don't count. On a stage 800 high with controls
      // at 700 and 720 the field ends at 694, 6 units above the higher one.
      if (object.isControl() && object.visible() && object.bounds().y > middle) {
        bottom = std::min(bottom, object.bounds().y - kControlMargin);
      }
    }
  }
  return {0, 0, stage.w, std::max(0.0, bottom)};
}

}  // namespace

void Cheer::follow(const scene::RootView& root, bool covered, double nowMs) {
  const auto art = shownArt(root);
  // Compares objects, not names: a rebuilt screen has a new object and so a new burst. The weak
  // pointer does not keep the old one alive.
  if (art != art_.lock()) {
    // Another screen, or another visit to an end screen: its own burst.
    art_ = art;
    startedAt_.reset();
    if (art) {
      field_ = fieldFor(root, art->bounds());
    }
  }
  if (!art || covered) {
    startedAt_.reset();
  } else if (!startedAt_) {
    startedAt_ = nowMs;
  }
}

bool Cheer::wantsFrame(double nowMs) const {
  // The flag earns one more frame after the time is up or a cover came: that paint finds no sparks
  // and clears the flag.
  return sparksShown_ || (startedAt_ && nowMs < *startedAt_ + kCheerMs);
}

void Cheer::paint(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit, double nowMs) {
  const auto shown = art_.lock();
  const auto sparks = shown && startedAt_ ? cheerSparks(shown->bounds(), nowMs - *startedAt_)
                                          : std::vector<Spark>{};
  sparksShown_ = !sparks.empty();
  if (sparks.empty()) {
    return;
  }
  auto px = [&](double units) { return static_cast<int>(std::lround(units * fit.scale)); };
  const int starPx = px(kStarUnits / kStarSpan);
  SDL_Texture* star = art.document("cheer star", kStarDocument, starPx, starPx);
  SDL_Texture* confetti =
      art.document("cheer confetti", kConfettiDocument, px(kConfettiUnits / 2 / kConfettiSpanX),
                   px(kConfettiUnits / kConfettiSpanY));
  // Turned and scaled, a texture sampled pixel by pixel shows stair-stepped edges.
  for (SDL_Texture* texture : {star, confetti}) {
    if (texture != nullptr) {
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
  }
  SDL_Rect previous;
  const bool hadClip = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer, &previous);
  const scene::PixelRect field = fit.toPixels(field_);
  const SDL_Rect clip{field.x, field.y, field.w, field.h};
  SDL_RenderSetClipRect(renderer, &clip);
  for (const Spark& spark : sparks) {
    const bool isStar = spark.shape == SparkShape::star;
    SDL_Texture* texture = isStar ? star : confetti;
    if (texture == nullptr) {
      continue;
    }
    // The texture's margin drawn round the spark's own size.
    const double w = spark.width / (isStar ? kStarSpan : kConfettiSpanX);
    const double h = spark.height / (isStar ? kStarSpan : kConfettiSpanY);
    const scene::PixelRect box =
        fit.toPixels({spark.centre.x - w / 2, spark.centre.y - h / 2, w, h});
    const SDL_Rect target{box.x, box.y, std::max(box.w, 1), std::max(box.h, 1)};
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(spark.rgb >> 16),
                           static_cast<Uint8>(spark.rgb >> 8), static_cast<Uint8>(spark.rgb));
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(spark.alpha * 255)));
    SDL_RenderCopyEx(renderer, texture, nullptr, &target, spark.angleDegrees, nullptr,
                     SDL_FLIP_NONE);
  }
  SDL_RenderSetClipRect(renderer, hadClip ? &previous : nullptr);
}

}  // namespace sdl
