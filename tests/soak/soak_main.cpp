// colouring_soak: a long colouring session with the stroke renderer attached. Resident memory must
// come back to its level after the first page each time a page is left; leaks are the leak
// checker's to find at exit, in a sanitizer build.
//   colouring_soak [--segments N] [--passes P] [--slack-mb M]
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/required_objects.h"
#include "tests/soak/resident_memory.h"
#include "tests/soak/soak_session.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_SANITIZED 1
#endif
#endif

int main(int argc, char** argv) {
  std::size_t segments = 1000000;
  int passes = 4;
  double slackMb = 2;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--segments") {
      segments = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (arg == "--passes") {
      passes = std::max(1, std::atoi(argv[i + 1]));
    } else if (arg == "--slack-mb") {
      slackMb = std::strtod(argv[i + 1], nullptr);
    } else {
      std::cerr << "usage: colouring_soak [--segments N] [--passes P] [--slack-mb M]\n";
      return 2;
    }
  }
#ifdef SOAK_SANITIZED
  // The sanitizer holds freed memory back on purpose, so resident memory says nothing here.
  const bool checkMemory = false;
#else
  const bool checkMemory = true;
#endif
  const double mb = 1024.0 * 1024.0;
  auto layouts = scene::LayoutLibrary::load(SOAK_LAYOUT_DIR, app::requiredObjects());
  const std::size_t start = soak::residentBytes();
  std::size_t baseline = 0;
  std::size_t highest = 0;
  std::size_t lowest = 0;
  std::string overBaseline;
  auto result = soak::runSoak(layouts, segments, passes, [&](const soak::PageDone& page) {
    std::size_t now = soak::residentBytes();
    if (baseline == 0) {
      baseline = now;  // after the first page: the renderer's buffers and the heap are warm
      lowest = now;
    }
    highest = std::max(highest, now);
    lowest = std::min(lowest, now);
    if (checkMemory && overBaseline.empty() && now > baseline + slackMb * mb) {
      overBaseline = "after pass " + std::to_string(page.pass) + " " + page.category + " page " +
                     std::to_string(page.page) + ": " + std::to_string(now / mb) + " MB";
    }
  });
  std::cout << "soak: " << result.segments << " segments in " << result.strokes << " strokes over "
            << result.pages << " pages (" << passes << " passes)\n";
  std::cout << "resident memory: " << start / mb << " MB at start, " << baseline / mb
            << " MB after the first page; after each later page between " << lowest / mb << " and "
            << highest / mb << " MB";
  std::cout << (checkMemory ? "" : " (not checked under the sanitizer)") << "\n";
  if (!result.problem.empty()) {
    std::cout << "the session went wrong: " << result.problem << "\n";
    return 1;
  }
  if (!overBaseline.empty()) {
    std::cout << "resident memory stayed above its baseline + " << slackMb << " MB " << overBaseline
              << "\n";
    return 1;
  }
  return 0;
}
