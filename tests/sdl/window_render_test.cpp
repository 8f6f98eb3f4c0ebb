// Screens drawn by the app's renderer into an offscreen window, checked at a few pixels.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/required_objects.h"
#include "colouring/palette_table.h"
#include "platform/scene/layout_library.h"
#include "render/scene_strokes.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/scene_painter.h"
#include "sdl/draw/sdl_handles.h"
#include "sdl/draw/stroke_texture.h"

namespace {

struct Rgb {
  int r, g, b;
};

class WindowRenderTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    // Taller than the stage, so the stage is letterboxed above and below.
    window.reset(SDL_CreateWindow("render test", 0, 0, 1280, 1024, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) {
      GTEST_SKIP() << "no " << GetParam() << " renderer here: " << SDL_GetError();
    }
    art = std::make_unique<sdl::ArtCache>(renderer.get(), ASSETS_DIR, sdl::appFontFile(ASSETS_DIR));
  }
  void TearDown() override {
    art.reset();
    renderer.reset();
    window.reset();
    TTF_Quit();
    SDL_Quit();
  }

  // Draws the layout with the strokes the root view holds; the root view keeps them.
  void draw(const std::string& layout, const std::map<std::string, std::string>& subs) {
    auto layouts =
        scene::LayoutLibrary::load(std::string(ASSETS_DIR) + "/layouts", app::requiredObjects());
    root.replacePlaced(layouts.build(layout, subs));
    const auto fit = sdl::StageFit::forWindow(1280, 1024, scene::kDefaultStage);
    render::SceneStrokes strokes;
    strokes.resize(fit.stageBox().w, fit.stageBox().h, fit.scale, 0, 0);
    strokes.attach(root);
    sdl::StrokeTexture texture(renderer.get());
    texture.upload(strokes.canvas(), strokes.takeDirty());
    sdl::ScenePainter(renderer.get(), *art)
        .paint(root, layouts.layout(layout).background, fit, &texture);
    strokes.detach();
  }

  Rgb at(int x, int y) {
    Uint8 p[4] = {};
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2]};
  }

  void expectNear(Rgb got, Rgb want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 3) << what;
    EXPECT_NEAR(got.g, want.g, 3) << what;
    EXPECT_NEAR(got.b, want.b, 3) << what;
  }

  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  std::unique_ptr<sdl::ArtCache> art;
  scene::RootView root;
};

constexpr int kStageTop = (1024 - 800) / 2;

TEST_P(WindowRenderTest, ARedStrokeLiesOverThePageAtItsOpacity) {
  auto stroke = std::make_shared<scene::StrokeLayer>("Red");
  root.addLayer(stroke);
  stroke->setLineStyle({colouring::kBrushWidth, 0xFF0000, colouring::kBrushOpacity});
  stroke->moveTo({320, 280});
  stroke->lineTo({420, 280});
  draw("page", {{"{next}", "Next_Color2"}, {"{picture}", "Cars_1"}});

  // 0.8 of red over the white picture card.
  expectNear(at(370, kStageTop + 280), {255, 51, 51}, "stroke");
  expectNear(at(370, kStageTop + 320), {255, 255, 255}, "card beside the stroke");
  // The letterbox and the stage's own background are both the page's colour.
  expectNear(at(640, 20), {0xE4, 0xF1, 0xFA}, "letterbox");
  expectNear(at(640, kStageTop + 40), {0xE4, 0xF1, 0xFA}, "stage background");
}

TEST_P(WindowRenderTest, TheTitleShowsItsStartButton) {
  draw("title", {});
  const Rgb centre = at(640, kStageTop + 640);
  // The start button is a green disc: clearly green, not background or black.
  EXPECT_GT(centre.g, centre.r + 40);
  EXPECT_GT(centre.g, centre.b + 40);
  expectNear(at(20, kStageTop + 20), {0xFF, 0xF6, 0xE0}, "background");
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowRenderTest, ::testing::Values("software", "opengl"));

}  // namespace
