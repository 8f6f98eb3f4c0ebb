// The headless driver against scripts that ask too much of it: a drag no finger could make,
// hundreds of thousands of relaunches, a screenshot into a full disk. Each is bounded or
// reported as an error line, never a crash, a run-away allocation or a quiet success.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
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

TEST_F(DriverFaults, TheScriptsDragsAreBoundedInAllAsWellAsEach) {
  for (const char* line : {"launch", "click buttonColorStart", "click ColorCars", "click Red"}) {
    run(line);
  }
  for (int i = 0; i < 4; ++i) {
    run("drag 560 420 760 440 1000000");
  }
  EXPECT_FALSE(runner_.failed()) << transcript();
  run("drag 560 420 760 440 1");
  EXPECT_TRUE(runner_.failed());
  EXPECT_NE(transcript().find("error 9: drags take at most 4000000 moves in all\n"),
            std::string::npos)
      << transcript();
  EXPECT_EQ(runner_.platform().simDisplay().root().strokeCount(), 4u);
}

TEST_F(DriverFaults, ADisplayOfMorePixelsThanAShotMayHoldIsAnError) {
  const struct {
    const char* line;
    bool refused;
  } cases[] = {
      {"display 8192 8192", true},  {"display 4097 4096", true},  {"display 4096 4096", false},
      {"display 8192 2048", false}, {"display 3840 2160", false},
  };
  for (const auto& c : cases) {
    const auto before = transcript().size();
    run(c.line);
    EXPECT_EQ(transcript().find("at most 16777216 pixels in all", before) != std::string::npos,
              c.refused)
        << c.line << ": " << transcript().substr(before);
  }
}

// A script's words come back in error lines: however long, the line stays short, and its
// control characters (an escape sequence, a NUL) come back escaped, never raw.
TEST_F(DriverFaults, ErrorLinesAreShortAndHoldNoControlCharacters) {
  run(std::string(1 << 20, 'x'));
  run(std::string(400, 'x') + "\xc3\xa9" + std::string(1000, 'y'));
  std::string accents;
  for (int i = 0; i < 300; ++i) {
    accents += "\xc3\xa9";
  }
  run("click " + accents);
  run(std::string("frob\x1b[31mred\0nul\x7f", 17));
  std::istringstream lines(transcript());
  std::vector<std::string> errors;
  for (std::string line; std::getline(lines, line);) {
    errors.push_back(line);
  }
  ASSERT_EQ(errors.size(), 4u) << transcript();
  for (const auto& line : errors) {
    EXPECT_LE(line.size(), 240u) << line.substr(0, 300);
    EXPECT_EQ(std::count_if(line.begin(), line.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
              0);
  }
  EXPECT_TRUE(errors[0].ends_with("xxx...")) << errors[0];
  // Cut between characters: the last before "..." is a whole two-byte é.
  EXPECT_TRUE(errors[2].ends_with("\xc3\xa9...")) << errors[2];
  EXPECT_EQ(errors[3], "error 4: unknown command frob\\x1b[31mred\\x00nul\\x7f");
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

// A disk that fills up part way through the file, as a real one does: the process may write
// no more than a few bytes to any file (its size limit, with the signal that would end it
// ignored, so that the write fails instead).
class FullDiskAfter {
 public:
  explicit FullDiskAfter(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FullDiskAfter() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FullDiskAfter(const FullDiskAfter&) = delete;
  FullDiskAfter& operator=(const FullDiskAfter&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = SIG_DFL;
};

TEST_F(DriverFaults, AShotThatFailsPartWayLeavesNoFileAndAnOlderShotWhole) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("driver_faults_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string older = "an older shot";
  std::ofstream(folder / "older.png") << older;
  runner_.setShooter(colouring_sim::makeShooter(kAssets));
  run("launch");
  {
    FullDiskAfter full(1000);
    run("shot " + (folder / "new.png").string());
    run("shot " + (folder / "older.png").string());
  }
  EXPECT_TRUE(runner_.failed());
  EXPECT_NE(transcript().find("new.png: File too large"), std::string::npos) << transcript();
  EXPECT_NE(transcript().find("older.png: File too large"), std::string::npos) << transcript();
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"older.png"});
  std::ifstream kept(folder / "older.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), older);
  std::filesystem::remove_all(folder);
}

}  // namespace
