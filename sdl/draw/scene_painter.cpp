/*
 * Draws the root view's placed objects in child order over a plain background, then the strokes if
 * given. Each object's art is split into up to three textures, which come from the art cache at
 * the pixel size of its box and are copied centred at their own size. The prepare pass asks the
 * cache for the same textures without drawing, through the same texturesOf, so the two must go on
 * using the same boxes and text scale.
 */
#include "sdl/draw/scene_painter.h"

#include <algorithm>
#include <cmath>

namespace sdl {

void ScenePainter::paint(const scene::RootView& root, std::uint32_t background, const StageFit& fit,
                         const StrokeTexture* strokes, const SDL_Rect* clip) {
  // The casts keep the low byte of each shift: 0xFFC83D gives FF, C8 and 3D.
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(background >> 16),
                         static_cast<Uint8>(background >> 8), static_cast<Uint8>(background), 255);
  SDL_RenderSetClipRect(renderer_, clip);
  if (clip != nullptr) {
    // Clearing ignores the clip rectangle; filling honours it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, clip);
  } else {
    SDL_RenderClear(renderer_);
  }
  // Found once for the whole pass and matched by address, so at most the one held object gets a
  // look other than none.
  const PressedControl pressed = pressedControl(root);
  for (const auto& child : root.children()) {
    if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
      paintObject(**placed, fit, placed->get() == pressed.object ? pressed.look : PressLook::none);
    }
  }
  if (strokes != nullptr) {
    strokes->draw(fit);
  }
}

namespace {

// A soft dark disc over a swatch's bounds: the colour under the finger sinks into the panel.
constexpr const char* kShadeDocument =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
    "<defs><radialGradient id='s'>"
    "<stop offset='0.55' stop-color='#10203A' stop-opacity='0.34'/>"
    "<stop offset='0.8' stop-color='#10203A' stop-opacity='0.26'/>"
    "<stop offset='1' stop-color='#10203A' stop-opacity='0'/>"
    "</radialGradient></defs>"
    "<circle cx='50' cy='50' r='50' fill='url(#s)'/></svg>";

// How much of a locked control's own art shows through: enough to know it, faint enough to
// read as not yet open.
constexpr double kLockedFade = 0.45;

}  // namespace

void ScenePainter::paintShade(const scene::PixelRect& box) {
  copyCentred(renderer_, art_.document("press shade", kShadeDocument, box.w, box.h), box);
}

void ScenePainter::paintObject(const scene::PlacedObject& object, const StageFit& fit,
                               PressLook look) {
  if (!object.visible()) {
    return;
  }
  scene::PixelRect box = fit.toPixels(object.bounds());
  // The shade goes under the object's art and does not depend on its opacity, so a swatch with a
  // transparent ring still darkens.
  if (look == PressLook::shaded) {
    paintShade(box);
  }
  const bool locked = object.isLocked();
  if (object.opacity() > 0) {
    // A locked control fades into the page under its lock.
    const double fade = locked ? kLockedFade : 1.0;
    // Opacity is capped at 1 so that the result fits a byte: a fully opaque locked control gets
    // 0.45 * 255 = 114.75, rounded to 115.
    const auto alpha =
        static_cast<Uint8>(std::lround(std::min(object.opacity(), 1.0) * fade * 255));
    if (look == PressLook::sunk) {
      // The text scale shrinks with the box, so that the label keeps its proportion to the button.
      paintArt(object.currentArt(), sunkBox(box), fit.scale * kSunkScale, alpha,
               static_cast<Uint8>(kSunkShade));
    } else {
      paintArt(object.currentArt(), box, fit.scale, alpha, 255);
    }
  }
  if (locked) {
    // Drawn even where the control itself is transparent: a swatch hides only its marker.
    paintArt(*object.lockedArt(), box, fit.scale, 255, 255);
  }
}

void ScenePainter::paintArt(const scene::Art& art, const scene::PixelRect& box, double textScale,
                            Uint8 alpha, Uint8 shade) {
  // Array order is paint order: fill, then picture, then text. Unused slots are null, and
  // copyCentred passes over them.
  for (SDL_Texture* texture : texturesOf(art, box, textScale)) {
    copyCentred(renderer_, texture, box, alpha, shade);
  }
}

std::array<SDL_Texture*, 3> ScenePainter::texturesOf(const scene::Art& art,
                                                     const scene::PixelRect& box,
                                                     double textScale) {
  std::array<SDL_Texture*, 3> textures{};
  // The top byte of the fill is its alpha; at zero there is nothing to draw.
  if ((art.fill >> 24) != 0) {
    textures[0] = art_.fill(art.fill, box.w, box.h);
  }
  if (!art.file.empty()) {
    textures[1] = art_.svg(art.file, box.w, box.h);
  }
  if (!art.text.empty()) {
    // Text of size 20 at scale 1.5 is asked for at 30 pixels, and at 28 when sunk (20 * 1.41 =
    // 28.2).
    const int sizePx = static_cast<int>(std::lround(art.textSize * textScale));
    textures[2] = art_.text(art.text, sizePx, art.textColour, box.w);
  }
  return textures;
}

// Returns the index to pass as first next time; the work is done once that reaches the number of
// children. The clock is read after each child, so a call makes progress even when its time is
// already up: from 4 it handles child 4 and returns 5. One child's art may therefore overrun the
// limit.
std::size_t ScenePainter::prepare(const scene::RootView& root, const StageFit& fit,
                                  std::size_t first, std::chrono::steady_clock::time_point until) {
  const auto& children = root.children();
  std::size_t next = first;
  // What paintObject draws for a control no finger holds.
  while (next < children.size()) {
    const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&children[next++]);
    if (placed != nullptr && (*placed)->visible()) {
      const scene::PlacedObject& object = **placed;
      const scene::PixelRect box = fit.toPixels(object.bounds());
      if (object.opacity() > 0) {
        texturesOf(object.currentArt(), box, fit.scale);
      }
      if (object.isLocked()) {
        texturesOf(*object.lockedArt(), box, fit.scale);
      }
    }
    if (std::chrono::steady_clock::now() >= until) {
      break;
    }
  }
  return next;
}

void copyCentred(SDL_Renderer* renderer, SDL_Texture* texture, const scene::PixelRect& box,
                 Uint8 alpha, Uint8 shade) {
  if (texture == nullptr) {
    return;
  }
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // The texture is never stretched: 40 by 20 in a box of 100 by 50 at (10, 20) lands at (40, 35).
  // One larger than the box hangs over evenly on both sides.
  const SDL_Rect target{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  // SDL keeps both factors on the texture itself, so they are set on every copy; otherwise a faded
  // or darkened use would carry over to the next object sharing that texture.
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureColorMod(texture, shade, shade, shade);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
}

}  // namespace sdl
