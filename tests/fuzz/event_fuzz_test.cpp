// Random sessions over the real controller: every rule holds after every event, the same
// seed gives the same transcript, and a printed session replays to the same transcript.
#include <gtest/gtest.h>

#include "screens/screen_table.h"
#include "tests/fuzz/event_session.h"
#include "tests/fuzz/fuzz_layouts.h"

namespace {

constexpr std::size_t kSessions = 40;
constexpr std::size_t kEventsPerSession = 2500;  // 10^5 events in all

TEST(EventFuzz, EveryRuleHoldsAfterEveryEvent) {
  auto layouts = event_fuzz::fixtureLayouts();
  std::set<std::size_t> visited;
  for (std::uint64_t seed = 1; seed <= kSessions; ++seed) {
    auto first = event_fuzz::runSession(layouts, seed, kEventsPerSession);
    ASSERT_FALSE(first.failure) << event_fuzz::replayReport(seed, kEventsPerSession, first);
    auto second = event_fuzz::runSession(layouts, seed, kEventsPerSession);
    ASSERT_EQ(first.transcriptHash, second.transcriptHash)
        << "seed " << seed << " gave two transcripts";
    visited.insert(first.rowsVisited.begin(), first.rowsVisited.end());
  }
  // Sessions that never got far would check little: they must reach every kind of screen,
  // each category's end screen among them.
  screens::ScreenTable table;
  std::set<screens::Kind> kinds;
  int endScreens = 0;
  for (std::size_t row : visited) {
    kinds.insert(table.at(row).kind);
    endScreens += table.at(row).kind == screens::Kind::end ? 1 : 0;
  }
  EXPECT_EQ(kinds.size(), 5u) << "kinds of screen reached, of the five a run can show";
  EXPECT_EQ(endScreens, 6);
}

TEST(EventFuzz, PrintedSessionReplaysToTheSameTranscript) {
  auto layouts = event_fuzz::fixtureLayouts();
  auto generated = event_fuzz::runSession(layouts, 77, kEventsPerSession);
  auto replayed = event_fuzz::replaySession(layouts, generated.lines);
  EXPECT_FALSE(replayed.failure);
  EXPECT_EQ(replayed.transcriptHash, generated.transcriptHash);
}

}  // namespace
