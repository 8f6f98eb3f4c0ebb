// The wall clock, the debug log and links.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "sdl/services/line_log.h"
#include "sdl/services/sdl_links.h"
#include "sdl/services/system_wall_clock.h"
#include "tests/sdl_services/temp_folder.h"

namespace sdl_services_test {
namespace {

double systemMs() {
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count());
}

TEST(SystemWallClock, GivesWholeMillisecondsSinceTheEpoch) {
  sdl::SystemWallClock clock;
  double before = systemMs();
  double now = clock.nowMs();
  double after = systemMs();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
  EXPECT_EQ(now, std::floor(now));
  EXPECT_GT(now, 1.7e12);  // after 2023: not seconds, not a monotonic count from boot
}

TEST(LineLog, WritesPlainLines) {
  sdl::LineLog log{stderr};
  testing::internal::CaptureStderr();
  log.line("created...");
  log.line("");
  log.line("age in minutes: 7200");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "created...\n\nage in minutes: 7200\n");
}

// SDL hands links to xdg-open; a recording one first on PATH shows what it was given.
TEST(SdlLinks, HandsTheLinkToTheSystem) {
  TempFolder bin;
  auto record = bin.path() / "opened";
  auto fake = bin.path() / "xdg-open";
  writeBytes(fake, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + record.string() + ".part\"\nmv \"" +
                       record.string() + ".part\" \"" + record.string() + "\"\n");
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.path().string() + ":" + oldPath).c_str(), 1);

  sdl::SdlLinks links;
  const std::string url = "https://store.example/store/apps/details?id=com.example.colouring";
  links.open(url, "_blank");
  ::setenv("PATH", oldPath.c_str(), 1);

  // The opener runs on its own; give it a moment to come and go.
  for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(fileBytes(record), url + "\n");
}

}  // namespace
}  // namespace sdl_services_test
