// Screens drawn by the app's renderer into an offscreen window, checked at a few pixels, and a
// held press that changes the pressed control's pixels and nothing else.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/required_objects.h"
#include "colouring/palette_table.h"
#include "render/scene_strokes.h"
#include "render/stroke_canvas.h"
#include "scene/layout_families.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/frame_painter.h"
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
    painter =
        std::make_unique<sdl::FramePainter>(renderer.get(), *art, sdl::FramePolicy::keepsLast);
  }
  void TearDown() override {
    painter.reset();
    art.reset();
    renderer.reset();
    window.reset();
    TTF_Quit();
    SDL_Quit();
  }

  static const scene::LayoutFamilies& families() {
    static const scene::LayoutFamilies loaded =
        scene::LayoutFamilies::load(std::string(ASSETS_DIR) + "/layouts", app::requiredObjects());
    return loaded;
  }
  static const scene::LayoutLibrary& family(const std::string& name) {
    for (const auto& f : families().all()) {
      if (f.name == name) {
        return f.layouts;
      }
    }
    throw std::runtime_error("no layout family " + name);
  }

  // Builds the layout's objects into the root view, keeping its strokes.
  void show(const scene::LayoutLibrary& layouts, const std::string& layout,
            const std::map<std::string, std::string>& subs) {
    root.replacePlaced(layouts.build(layout, subs));
    root.setStage(layouts.stage());
    background = layouts.layout(layout).background;
  }

  // Draws the root view as it stands, with the strokes it holds, as a whole frame of the
  // painter given (the fixture's own by default), nowMs into the cheer.
  void draw(double nowMs = 0, sdl::FramePainter* by = nullptr) {
    const auto fit = sdl::StageFit::forWindow(1280, 1024, root.stage());
    const auto buffer = sdl::StrokeBuffer::forFit(fit, 0, 0);
    render::SceneStrokes strokes;
    strokes.resize(buffer.widthPx, buffer.heightPx, buffer.scale, 0, 0);
    strokes.attach(root);
    (by != nullptr ? *by : *painter)
        .paint({root, background, fit, strokes.canvas(), buffer, strokes.takeDirty(), true, nowMs});
    strokes.detach();
  }

  // A colouring page with red picked and a green stroke from (300, 250) to the point given.
  std::shared_ptr<scene::StrokeLayer> greenStrokeOnAPage(scene::Point to) {
    auto stroke = std::make_shared<scene::StrokeLayer>("Green");
    root.addLayer(stroke);
    stroke->setLineStyle({colouring::kBrushWidth, 0x00C000, colouring::kBrushOpacity});
    stroke->moveTo({300, 250});
    stroke->lineTo(to);
    show(family("16x10"), "page",
         {{"{next}", "Next_Color2"}, {"{picture}", "pictures/Cars_1.svg"}});
    root.find("Red")->setOpacity(1);
    return stroke;
  }

  // Every control handled, as the screens' entry actions leave them, but those named.
  void armAllBut(const std::set<std::string>& unarmed = {}) {
    for (const auto& child : root.children()) {
      if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
        if ((*placed)->isControl() && unarmed.count((*placed)->name()) == 0) {
          root.armClick(**placed, "test", [] {});
        }
      }
    }
  }

  void draw(const std::string& layout, const std::map<std::string, std::string>& subs) {
    show(family("16x10"), layout, subs);
    draw();
  }

  // Where the window shows an object of the root view.
  scene::PixelRect windowBox(const scene::PlacedObject& object) const {
    return sdl::StageFit::forWindow(1280, 1024, root.stage()).toPixels(object.bounds());
  }

  std::vector<Uint32> frame() {
    std::vector<Uint32> pixels(1280 * 1024);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 1280 * 4);
    return pixels;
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
  std::unique_ptr<sdl::FramePainter> painter;
  scene::RootView root;
  std::uint32_t background = 0xFFFFFF;
};

constexpr int kStageTop = (1024 - 800) / 2;

TEST_P(WindowRenderTest, ARedStrokeLiesOverThePageAtItsOpacity) {
  auto stroke = std::make_shared<scene::StrokeLayer>("Red");
  root.addLayer(stroke);
  stroke->setLineStyle({colouring::kBrushWidth, 0xFF0000, colouring::kBrushOpacity});
  stroke->moveTo({320, 280});
  stroke->lineTo({420, 280});
  draw("page", {{"{next}", "Next_Color2"}, {"{picture}", "pictures/Cars_1.svg"}});

  // 0.8 of red over the white picture card.
  expectNear(at(370, kStageTop + 280), {255, 51, 51}, "stroke");
  expectNear(at(370, kStageTop + 320), {255, 255, 255}, "card beside the stroke");
  // The letterbox and the stage's own background are both the page's colour.
  expectNear(at(640, 20), {0xE4, 0xF1, 0xFA}, "letterbox");
  expectNear(at(640, kStageTop + 40), {0xE4, 0xF1, 0xFA}, "stage background");
}

TEST_P(WindowRenderTest, TheKeptScreenWithTheStrokesOverItIsTheScreenDrawnDirectly) {
  if (std::string(GetParam()) == "software") {
    GTEST_SKIP() << "the software renderer keeps the last frame: the loop draws no kept screen";
  }
  greenStrokeOnAPage({700, 500});
  draw();
  const auto direct = frame();

  // Something else on the screen first: the kept screen replaces all of it.
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  sdl::FramePainter afresh(renderer.get(), *art, sdl::FramePolicy::afresh);
  EXPECT_FALSE(afresh.keepsScreen());
  draw(0, &afresh);
  ASSERT_TRUE(afresh.keepsScreen()) << SDL_GetError();
  EXPECT_EQ(frame(), direct);
}

// On a window that keeps what was drawn, a stroke's move redraws only its rectangle, over
// the frame before it: the window then shows what a whole frame of the same strokes shows.
TEST_P(WindowRenderTest, AMoveOverTheKeptDrawingShowsWhatAWholeFrameShows) {
  if (std::string(GetParam()) == "software") {
    GTEST_SKIP() << "a GPU renderer's policy: the software renderer's loop draws no kept screen";
  }
  auto stroke = greenStrokeOnAPage({500, 300});

  const auto fit = sdl::StageFit::forWindow(1280, 1024, root.stage());
  const auto buffer = sdl::StrokeBuffer::forFit(fit, 0, 0);
  render::SceneStrokes strokes;
  strokes.resize(buffer.widthPx, buffer.heightPx, buffer.scale, 0, 0);
  strokes.attach(root);
  sdl::FramePainter kept(renderer.get(), *art, sdl::FramePolicy::keepsDrawn);
  auto paint = [&](bool whole) {
    return kept.paint(
        {root, background, fit, strokes.canvas(), buffer, strokes.takeDirty(), whole, 0});
  };
  EXPECT_FALSE(paint(true)) << "the first frame is drawn whole";
  ASSERT_TRUE(kept.keepsScreen()) << SDL_GetError();
  // The stroke turns back over itself, through where it was drawn already.
  stroke->lineTo({700, 500});
  stroke->lineTo({350, 260});
  const auto changed = paint(false);
  ASSERT_TRUE(changed) << "a move draws only its rectangle";
  EXPECT_GT(changed->w, 0);
  EXPECT_LT(changed->w, 1280);
  const auto moved = frame();
  EXPECT_EQ(paint(false)->w, 0) << "nothing changed: nothing drawn";
  strokes.detach();

  draw();
  EXPECT_EQ(moved, frame());
}

// One texture through a page's strokes, the blank screens after them and the next page's first
// stroke, as the main loop keeps it: what a blank canvas skipped must not come back stale.
TEST_P(WindowRenderTest, StrokesGoneWithTheirPageNeverShowAgain) {
  const auto fit = sdl::StageFit::forWindow(1280, 1024, scene::kDefaultStage);
  render::StrokeCanvas canvas;
  canvas.resize(fit.stageBox().w, fit.stageBox().h, fit.scale, 0, 0);
  sdl::StrokeTexture texture(renderer.get());
  auto drawOnWhite = [&] {
    SDL_SetRenderDrawColor(renderer.get(), 255, 255, 255, 255);
    SDL_RenderClear(renderer.get());
    texture.upload(canvas, canvas.takeDirty());
    texture.draw(fit);
  };
  canvas.beginStroke(0xFF0000, 1, 24);
  canvas.addSegment({320, 280}, {420, 280});
  drawOnWhite();
  expectNear(at(370, kStageTop + 280), {255, 0, 0}, "the first page's stroke");

  canvas.clear();
  drawOnWhite();
  expectNear(at(370, kStageTop + 280), {255, 255, 255}, "the blank screen");

  canvas.beginStroke(0x0000FF, 1, 24);
  canvas.addSegment({700, 500}, {800, 500});
  drawOnWhite();
  expectNear(at(750, kStageTop + 500), {0, 0, 255}, "the next page's stroke");
  expectNear(at(370, kStageTop + 280), {255, 255, 255}, "where the old stroke was");
}

TEST_P(WindowRenderTest, TheTitleShowsItsStartButton) {
  draw("title", {});
  const Rgb centre = at(640, kStageTop + 640);
  // The start button is a green disc: clearly green, not background or black.
  EXPECT_GT(centre.g, centre.r + 40);
  EXPECT_GT(centre.g, centre.b + 40);
  expectNear(at(20, kStageTop + 20), {0xFF, 0xF6, 0xE0}, "background");
}

// Outside the box, the two frames are the same; inside it, more than that share differs.
void expectChangedOnlyWithin(const std::vector<Uint32>& before, const std::vector<Uint32>& after,
                             const scene::PixelRect& box, const std::string& what,
                             double share = 0.1) {
  std::size_t inside = 0;
  std::size_t outside = 0;
  for (int y = 0; y < 1024; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const auto i = static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x);
      if (before[i] == after[i]) {
        continue;
      }
      const bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
      ++(in ? inside : outside);
    }
  }
  EXPECT_EQ(outside, 0u) << what << ": pixels changed outside the control";
  EXPECT_GT(inside, static_cast<std::size_t>(box.w * box.h * share))
      << what << ": the control hardly changed";
}

// Next (drawn sunk), a swatch at opacity 0 and a selected one (drawn shaded), in every family.
TEST_P(WindowRenderTest, AHeldPressChangesOnlyThePressedControlUntilItsRelease) {
  for (const auto& f : families().all()) {
    for (const char* control : {"Next_Color2", "Pink", "Red"}) {
      const std::string what = f.name + " " + control;
      show(f.layouts, "page", {{"{next}", "Next_Color2"}, {"{picture}", "pictures/Cars_1.svg"}});
      armAllBut();
      root.find("Red")->setOpacity(1);
      draw();
      const auto before = frame();
      const auto object = root.find(control);
      ASSERT_NE(object, nullptr) << what;
      const scene::Point centre = object->bounds().centre();
      const auto box = windowBox(*object);

      root.pointer(scene::PointerEvent::press, centre);
      draw();
      expectChangedOnlyWithin(before, frame(), box, what + " pressed");

      // A finger sliding off lets the control go; it is pressed again when it comes back.
      root.pointer(scene::PointerEvent::move, {centre.x, -50});
      draw();
      EXPECT_EQ(frame(), before) << what << ": still drawn pressed with the finger off it";
      root.pointer(scene::PointerEvent::move, centre);
      draw();
      expectChangedOnlyWithin(before, frame(), box, what + " pressed again");

      root.pointer(scene::PointerEvent::release, centre);
      draw();
      EXPECT_EQ(frame(), before) << what << ": still drawn pressed after the release";
    }
  }
}

// A control with no handler (the Dinosaurs card, an extra swatch before the unlock) is drawn in
// its locked look, which its handler's arming takes away; a press on it looks like nothing.
TEST_P(WindowRenderTest, AnUnarmedControlLooksLockedAndAPressOnItShowsNothing) {
  struct Case {
    const char* layout;
    const char* control;
  };
  for (const auto& f : families().all()) {
    for (const Case& c : {Case{"menu", "ColorDinosaurs"}, Case{"page", "Pink"}}) {
      const std::string what = f.name + " " + c.control;
      show(f.layouts, c.layout, {{"{next}", "Next_Color2"}, {"{picture}", "pictures/Cars_1.svg"}});
      armAllBut({c.control});
      draw();
      const auto locked = frame();
      const auto object = root.find(c.control);
      ASSERT_NE(object, nullptr) << what;
      const scene::Point centre = object->bounds().centre();
      const auto box = windowBox(*object);

      root.pointer(scene::PointerEvent::press, centre);
      draw();
      EXPECT_EQ(frame(), locked) << what << ": a press on a control that does nothing shows";
      root.pointer(scene::PointerEvent::release, centre);

      root.armClick(*object, "test", [] {});
      draw();
      expectChangedOnlyWithin(locked, frame(), box, what + " armed");
    }
  }
}

// Mid-burst the sparks change only the stage above the buttons; the frame after the burst is
// the still end screen again, and the cheer asks for that frame.
TEST_P(WindowRenderTest, TheCheerDrawsAboveTheButtonsAndLeavesTheScreenAsItWas) {
  for (const auto& f : families().all()) {
    show(f.layouts, "end", {});
    armAllBut();
    draw();
    const auto still = frame();
    int buttonsTop = 1024;
    const auto required = app::requiredObjects();
    for (const auto& name : required.at("end")) {
      buttonsTop = std::min(buttonsTop, windowBox(*root.find(name)).y);
    }

    painter->follow(root, false, 0);
    draw(700);
    const auto mid = frame();
    expectChangedOnlyWithin(still, mid, {0, 0, 1280, buttonsTop}, f.name + " mid-burst", 0.004);

    EXPECT_TRUE(painter->wantsFrame(sdl::kCheerMs + 10)) << f.name << ": its sparks stay on screen";
    draw(sdl::kCheerMs);
    EXPECT_EQ(frame(), still) << f.name << ": the burst left something behind";
    EXPECT_FALSE(painter->wantsFrame(sdl::kCheerMs + 10)) << f.name;
  }
}

// The start makes the first screen's art ahead, an object or a few at a time, so that the first
// frame only draws: that frame makes no art of its own, and looks as one drawn without it.
TEST_P(WindowRenderTest, TheArtMadeAheadIsAllAFrameDraws) {
  struct Case {
    const char* layout;
    const char* locked;
  };
  for (const auto& f : families().all()) {
    for (const Case& c :
         {Case{"title", ""}, Case{"menu", "ColorDinosaurs"}, Case{"page", "Pink"}}) {
      const std::string what = f.name + " " + c.layout;
      show(f.layouts, c.layout, {{"{next}", "Next_Color2"}, {"{picture}", "pictures/Cars_1.svg"}});
      armAllBut({c.locked});
      art->clear();
      draw();
      const auto drawn = frame();
      const std::size_t bytes = art->bytes();

      art->clear();
      const auto fit = sdl::StageFit::forWindow(1280, 1024, root.stage());
      std::size_t parts = 0;
      // A deadline already passed: one object a call.
      for (std::size_t next = 0; next < root.children().size(); ++parts) {
        next = painter->prepare(root, fit, next, std::chrono::steady_clock::now());
      }
      EXPECT_EQ(parts, root.children().size()) << what;
      EXPECT_EQ(art->bytes(), bytes) << what << ": not the art the frame draws";
      draw();
      EXPECT_EQ(art->bytes(), bytes) << what << ": the frame made art of its own";
      EXPECT_EQ(frame(), drawn) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowRenderTest, ::testing::Values("software", "opengl"));

}  // namespace
