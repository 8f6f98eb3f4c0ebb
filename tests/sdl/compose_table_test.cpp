// The empty compose table is the video start's alone: whatever the user had set comes back,
// so that a browser opened for a link composes as it always does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "sdl/window/app_window.h"

namespace {

std::optional<std::string> composeFile() {
  const char* set = std::getenv("XCOMPOSEFILE");
  return set != nullptr ? std::optional<std::string>(set) : std::nullopt;
}

TEST(ComposeTableSkipped, TheUsersSettingComesBack) {
  for (const std::optional<std::string>& users :
       {std::optional<std::string>(), std::optional<std::string>("/home/someone/.XCompose"),
        std::optional<std::string>("")}) {
    if (users) {
      ::setenv("XCOMPOSEFILE", users->c_str(), 1);
    } else {
      ::unsetenv("XCOMPOSEFILE");
    }
    {
      const sdl::ComposeTableSkipped skipped;
      EXPECT_EQ(composeFile(), "/dev/null");
    }
    EXPECT_EQ(composeFile(), users);
  }
  ::unsetenv("XCOMPOSEFILE");
}

}  // namespace
