// The headless driver against scripts that ask too much of it: a drag no finger could make,
// hundreds of thousands of relaunches, a screenshot into a full disk. Each is bounded or
// reported as an error line, never a crash, a run-away allocation or a quiet success.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/required_objects.h"
#include "scene/layout_families.h"
#include "tools/colouring_sim/script_runner.h"
#include "tools/colouring_sim/shooter.h"

namespace {

const std::filesystem::path kAssets = COLOURING_ASSETS_DIR;

class DriverFaults : public testing::Test {
 protected:
  void run(const std::string& line) { runner_.runLine(line, ++lines_); }
  std::string transcript() const { return out_.str(); }

  std::ostringstream out_;
  // The app's layouts in their families, as the headless driver reads them.
  colouring_sim::ScriptRunner runner_{
      out_, scene::LayoutFamilies::load(kAssets / "layouts", app::requiredObjects())};
  int lines_ = 0;
};

TEST_F(DriverFaults, AHugeDragIsAnErrorAndDrawsNothing) {
  for (const char* line : {"launch", "click buttonColorStart", "click ColorCars", "click Red"}) {
    run(line);
  }
  run("drag 560 420 760 440 1000000000000000");
  EXPECT_TRUE(runner_.failed());
  EXPECT_NE(transcript().find("error 5: drag takes at most"), std::string::npos) << transcript();
  EXPECT_EQ(runner_.platform().simDisplay().root().strokeCount(), 0u);
  // The largest count it takes still draws its stroke.
  run("drag 560 420 760 440 1000000");
  EXPECT_EQ(runner_.platform().simDisplay().root().strokeCount(), 1u);
}

TEST_F(DriverFaults, RelaunchesDoNotGrowTheSoundList) {
  run("launch");
  const std::size_t sounds = runner_.platform().simAudio().loadedCount();
  for (int i = 0; i < 1000; ++i) {
    run("relaunch");
  }
  EXPECT_EQ(runner_.platform().simAudio().loadedCount(), sounds);
  EXPECT_FALSE(runner_.failed());
}

TEST_F(DriverFaults, AShotIntoAFullDiskIsAnError) {
  runner_.setShooter(colouring_sim::makeShooter(kAssets));
  run("launch");
  run("shot /dev/full");
  EXPECT_TRUE(runner_.failed());
  EXPECT_NE(transcript().find("error 2: cannot write /dev/full: No space left on device"),
            std::string::npos)
      << transcript();
}

}  // namespace
