// Every shipped drawing and sound keeps well inside the limits the start-up check holds them to:
// a quarter of each at most, so that new art has room and a limit never refuses a good file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sdl/draw/svg_cost.h"
#include "sdl/services/wav_format.h"
#include "tests/assets/svg_raster.h"

namespace {

namespace fs = std::filesystem;

constexpr double kShareOfLimit = 0.25;

// Looks at the folder's direct entries only, in no set order, and throws if the folder is missing.
// The extension includes its dot and must match exactly.
std::vector<fs::path> filesIn(const char* folder, const char* extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(assets_test::assetsDir() / folder)) {
    if (entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  return files;
}

TEST(AssetCost, EveryDrawingKeepsToAQuarterOfEachLimit) {
  std::vector<fs::path> drawings = filesIn("pictures", ".svg");
  for (const auto& icon : filesIn("ui", ".svg")) {
    drawings.push_back(icon);
  }
  // Stops the test from passing on missing art: the two folders together must give at least 64
  // drawings.
  ASSERT_GT(drawings.size(), 63u);
  sdl::SvgCost most;
  for (const auto& file : drawings) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto measure = sdl::measureSvg(text.str());
    ASSERT_TRUE(measure.cost.has_value()) << file << ": " << measure.problem;
    for (const auto& limit : sdl::kSvgLimits) {
      // Each limit row holds a pointer to a cost member, so a row added to the table is checked
      // here without a change.
      double measured = (*measure.cost).*limit.measure;
      EXPECT_LE(measured, limit.most * kShareOfLimit) << file << ": " << limit.what;
      // Keeps the largest value of each measure separately, so the recorded figures may come from
      // different drawings.
      most.*limit.measure = std::max(most.*limit.measure, measured);
    }
  }
  std::ostringstream record;
  for (const auto& limit : sdl::kSvgLimits) {
    record << limit.what << " " << most.*limit.measure << " of " << limit.most << "; ";
  }
  RecordProperty("most", record.str());
}

TEST(AssetCost, EverySoundKeepsToItsLimits) {
  const auto sounds = filesIn("sounds", ".wav");
  ASSERT_FALSE(sounds.empty());
  for (const auto& file : sounds) {
    const auto wav = sdl::readWav(file);
    // No problem becomes "within", which makes the check pass; otherwise the failure message shows
    // the problem's own text.
    EXPECT_EQ(wav.problem.value_or("within"), "within") << file;
    auto header = sdl::parseWavHeader(wav.bytes);
    // Must stop here on failure, as the next check reads the format.
    ASSERT_TRUE(header.format.has_value()) << file;
    EXPECT_LE(header.format->seconds, sdl::kMostWavSeconds * kShareOfLimit) << file;
  }
}

}  // namespace
