/*
 * Plays a simulated colouring session as script lines: each pass enters every category, and each
 * page gets random strokes until its share of the segments is drawn. Every line goes through
 * Driver, which keeps the first error printed; once there is one, no further page is started. The
 * counts come from the root view and must be read before the page is left. The stroke renderer
 * follows that one root view from just after launch until the last pass is over.
 */
#include "tests/soak/soak_session.h"

#include <sstream>
#include <variant>

#include "colouring/palette_table.h"
#include "render/scene_strokes.h"
#include "screens/category_table.h"
#include "tests/fuzz/random_source.h"
#include "tools/colouring_sim/script_runner.h"

namespace soak {
namespace {

constexpr int kTotalPages = 63;
// The longest run of moves between one press and its release: a page due 600 segments gets strokes
// of 250, 250 and 100 moves.
constexpr std::size_t kSegmentsPerStroke = 250;

// Runs script lines, noting the first that printed an error.
class Driver {
 public:
  explicit Driver(const scene::LayoutLibrary& layouts) : runner_(out_, layouts) {}

  void run(const std::string& line) {
    runner_.runLine(line, ++lines_);
    const std::string printed = out_.str();
    // Only the first error is kept, as later ones may merely follow from it.
    if (problem_.empty()) {
      if (auto at = printed.find("error "); at != std::string::npos) {
        problem_ = "\"" + line + "\" printed " + printed.substr(at, printed.find('\n', at) - at);
      }
    }
    // Emptied after each line, so that an error found in the text belongs to the line just run.
    out_.str("");
  }
  colouring_sim::ScriptRunner& runner() { return runner_; }
  const std::string& problem() const { return problem_; }

 private:
  // Declared before runner_, which is constructed with it; members are built in this order.
  std::ostringstream out_;
  colouring_sim::ScriptRunner runner_;
  std::string problem_;
  int lines_ = 0;
};

std::string point(event_fuzz::RandomSource& random) {
  return std::to_string(random.between(250, 1000)) + " " + std::to_string(random.between(130, 680));
}

}  // namespace

SoakResult runSoak(const scene::LayoutLibrary& layouts, std::size_t segments, int passes,
                   const std::function<void(const PageDone&)>& afterPage) {
  SoakResult result;
  Driver driver(layouts);
  event_fuzz::RandomSource random(2026);
  // A stamp long past: every colour and the Dinosaurs are open from the first menu.
  driver.run("store now 0");
  driver.run("launch");
  render::SceneStrokes strokes;
  strokes.resize(1280, 800, 1, 0, 0);
  strokes.attach(driver.runner().platform().simDisplay().root());

  // 630000 segments over 10 passes make 1000 for each of 630 pages. The division rounds down, and
  // a small request still draws one segment a page. passes must not be zero.
  const std::size_t perPage =
      std::max<std::size_t>(1, segments / static_cast<std::size_t>(kTotalPages * passes));
  driver.run("click buttonColorStart");
  for (int pass = 1; pass <= passes && driver.problem().empty(); ++pass) {
    for (const auto& category : screens::kCategories) {
      driver.run("click " + std::string(category.button));
      for (int page = 1; page <= category.pages && driver.problem().empty(); ++page) {
        std::size_t drawn = 0;
        while (drawn < perPage) {
          const auto& colour = colouring::kPalette[random.below(colouring::kPalette.size())];
          driver.run("click " + std::string(colour.swatch));
          // The last stroke is cut to what remains, so drawn ends exactly at perPage.
          std::size_t moves = std::min(kSegmentsPerStroke, perPage - drawn);
          driver.run("press " + point(random));
          for (std::size_t m = 0; m < moves; ++m) {
            driver.run("move " + point(random));
          }
          driver.run("release " + point(random));
          drawn += moves;
        }
        const scene::RootView& root = driver.runner().platform().simDisplay().root();
        std::size_t shown = root.segmentCount();
        result.segments += shown;
        result.strokes += root.strokeCount();
        driver.run("click " + screens::nextButtonName(category, page));
        driver.run("tick");
        ++result.pages;
        afterPage({pass, std::string(category.name), page, shown});
      }
      driver.run("click GameRetry");
    }
  }
  // Done while the driver, and with it the root view being followed, still exists.
  strokes.detach();
  result.problem = driver.problem();
  return result;
}

}  // namespace soak
