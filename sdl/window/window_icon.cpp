#include "sdl/window/window_icon.h"

#include "sdl/draw/asset_file.h"
#include "sdl/draw/sdl_handles.h"
#include "sdl/draw/svg_cost.h"

namespace sdl {
namespace {

// Window managers scale the icon down for title bars and up for switchers; 128 px serves both.
constexpr int kIconPx = 128;

}  // namespace

void setWindowIcon(SDL_Window* window, const std::filesystem::path& assetsDir) {
  const auto text =
      assetBytes(assetsDir / kWindowIconFile, static_cast<std::size_t>(kMostSvgBytes));
  if (!text || svgTextProblem(*text)) {
    return;
  }
  SurfacePtr icon(rasteriseSvg(*text, kIconPx, kIconPx));
  if (icon) {
    SDL_SetWindowIcon(window, icon.get());
  }
}

}  // namespace sdl
