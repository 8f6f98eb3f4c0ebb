// Draws a root view: the background and letterbox, each shown placed object in order with
// its current art and opacity, a control with no handler in its locked look, the control a
// finger holds drawn pressed, then the stroke texture above them all.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "scene/root_view.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/press_look.h"
#include "sdl/draw/stage_fit.h"
#include "sdl/draw/stroke_texture.h"

namespace sdl {

// The texture centred in the box at its own size, with that alpha and each colour channel
// scaled by shade/255; nothing for no texture.
void copyCentred(SDL_Renderer* renderer, SDL_Texture* texture, const scene::PixelRect& box,
                 Uint8 alpha = 255, Uint8 shade = 255);

class ScenePainter {
 public:
  ScenePainter(SDL_Renderer* renderer, ArtCache& art) : renderer_(renderer), art_(art) {}

  // strokes may be null when the view has none to show. With a clip, only the pixels inside
  // it are drawn and the rest of the frame is left as it was.
  void paint(const scene::RootView& root, std::uint32_t background, const StageFit& fit,
             const StrokeTexture* strokes, const SDL_Rect* clip = nullptr);

  // Makes ahead the art that paint draws for the root view's placed objects, from its first'th
  // child on, until the clock passes until (the object in hand finished, so that each call
  // makes some): a screen's first frame then only draws. The index of the next child to
  // prepare; the count of children once every one is.
  std::size_t prepare(const scene::RootView& root, const StageFit& fit, std::size_t first,
                      std::chrono::steady_clock::time_point until);

 private:
  void paintObject(const scene::PlacedObject& object, const StageFit& fit, PressLook look);
  void paintArt(const scene::Art& art, const scene::PixelRect& box, double textScale, Uint8 alpha,
                Uint8 shade);
  // The art's textures for box in the order they are drawn (its fill, its drawing, its text),
  // null where it has none.
  std::array<SDL_Texture*, 3> texturesOf(const scene::Art& art, const scene::PixelRect& box,
                                         double textScale);
  void paintShade(const scene::PixelRect& box);

  SDL_Renderer* renderer_;
  ArtCache& art_;
};

}  // namespace sdl
