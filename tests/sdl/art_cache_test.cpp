// The art cache within its byte budget: what went longest undrawn goes first, and nothing the
// current frame drew goes at all.
#include "sdl/draw/art_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
