// The art cache within its byte budget: what went longest undrawn goes first, and nothing the
// current frame drew goes at all. A drawing replaced after the start-up check is held to the
// same limits when a page reads it.
#include "sdl/draw/art_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kSide = 100;
// Four bytes a pixel, so a tile takes 100 * 100 * 4 = 40,000 bytes.
constexpr std::size_t kTileBytes = kSide * kSide * 4;

class ArtCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window.reset(SDL_CreateWindow("art cache test", 0, 0, 320, 200, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    ASSERT_TRUE(renderer) << SDL_GetError();
  }
  // Textures belong to the renderer and the renderer to the window, so the cache goes first and
  // SDL itself last.
  void TearDown() override {
    art.reset();
    renderer.reset();
    window.reset();
    SDL_Quit();
  }
  void makeCache(std::size_t budget) {
    art = std::make_unique<sdl::ArtCache>(renderer.get(), ASSETS_DIR, sdl::appFontFile(ASSETS_DIR),
                                          budget);
  }
  // The colour tells tiles apart: the same rgb asks for the same tile again, another rgb for a new
  // one. The high byte makes it opaque.
  SDL_Texture* tile(std::uint32_t rgb) { return art->fill(0xFF000000 | rgb, kSide, kSide); }

  sdl::WindowPtr window;
  sdl::RendererPtr renderer;
  std::unique_ptr<sdl::ArtCache> art;
};

TEST_F(ArtCacheTest, KeepsWithinItsBudgetAndKeepsWhatIsDrawnEveryFrame) {
  makeCache(4 * kTileBytes);
  int marker = 0;
  // The marker's address travels with the texture, which shows whether a later request got this
  // very texture or a new one.
  SDL_SetTextureUserData(tile(0xFF0000), &marker);
  art->endFrame();
  // Each frame draws the red tile and one new colour, 80,000 bytes against a budget of 160,000, so
  // from the fourth frame on an older page has to go.
  for (std::uint32_t page = 1; page <= 20; ++page) {
    SDL_Texture* kept = tile(0xFF0000);
    // Made once: a texture made afresh would carry no user data.
    EXPECT_EQ(SDL_GetTextureUserData(kept), &marker) << "frame " << page;
    ASSERT_NE(tile(page), nullptr);
    art->endFrame();
    EXPECT_LE(art->bytes(), 4 * kTileBytes) << "frame " << page;
  }
}

TEST_F(ArtCacheTest, WhatTheFrameDrewStaysEvenPastTheBudget) {
  // Half a tile is less than any frame here needs. The first frame keeps both its tiles; the
  // second draws only blue, so green goes and blue stays, still over budget.
  makeCache(kTileBytes / 2);
  tile(0x00FF00);
  tile(0x0000FF);
  art->endFrame();
  EXPECT_EQ(art->bytes(), 2 * kTileBytes);
  tile(0x0000FF);
  art->endFrame();
  EXPECT_EQ(art->bytes(), kTileBytes);
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// One wide round-joined path of thousands of segments: seconds to rasterise at a page's size.
std::string costlyDrawing() {
  std::string d = "M0 0";
  for (int i = 0; i < 3999; ++i) {
    d += " L" + std::to_string(i * 37 % 100) + " " + std::to_string(i * 61 % 100);
  }
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><path d=")" + d +
         R"(" fill="red" stroke="#000" stroke-width="49.9" stroke-linejoin="round"/></svg>)";
}

TEST_F(ArtCacheTest, ADrawingReplacedSinceTheStartUpCheckIsCheckedAgainWhenRead) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / "art_cache_replaced";
  std::filesystem::create_directories(folder);
  const auto picture = folder / "picture.svg";
  writeFile(picture, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                     R"(<circle cx="5" cy="5" r="4"/></svg>)");
  art = std::make_unique<sdl::ArtCache>(renderer.get(), folder, sdl::appFontFile(ASSETS_DIR));
  EXPECT_NE(art->svg("picture.svg", 64, 64), nullptr);
  writeFile(picture, costlyDrawing());
  EXPECT_EQ(art->svg("picture.svg", 1024, 1024), nullptr);
  writeFile(picture, "<svg");
  EXPECT_EQ(art->svg("picture.svg", 32, 32), nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
