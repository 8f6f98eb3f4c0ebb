/*
 * Checks the table of screen positions against the category table: how long each sequence is, what
 * stands at each place, and where labels and targets lead. The tests that go through the rows work
 * out what to expect from the sequence, the index and the category's page count. Literal examples
 * pin the name-building functions, and the labels so pinned then serve as lookup targets. A lookup
 * gives a row, which at() reads and next() moves on from. Each test builds what it needs, so their
 * order doesn't matter.
 */
#include "screens/screen_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "screens/category_table.h"

namespace screens {
namespace {

TEST(ScreenTable, SequencesHaveTheirLengthsAndIndicesRunFromOne) {
  ScreenTable table;
  // The sum of the lengths below. Each sequence holds two positions a page and an end screen, so 5
  // pages give 11; the first has three opening positions more, so 15 pages give 34.
  EXPECT_EQ(table.positions().size(), 135u);
  const std::vector<int> lengths = {34, 31, 11, 23, 23, 13};
  std::vector<int> found;
  int expectedIndex = 0;
  // Starting at 0 makes the first row, in sequence 1, count as a change, so found has an entry
  // before found.back() is written.
  int lastSequence = 0;
  for (const auto& p : table.positions()) {
    expectedIndex = p.sequence == lastSequence ? expectedIndex + 1 : 1;
    if (p.sequence != lastSequence) {
      // Sequences must follow each other without a gap, with their rows together.
      EXPECT_EQ(p.sequence, lastSequence + 1);
      found.push_back(0);
    }
    lastSequence = p.sequence;
    EXPECT_EQ(p.index, expectedIndex);
    // Overwritten on each row, so what stays is the last index of the sequence, which is its
    // length.
    found.back() = p.index;
  }
  EXPECT_EQ(found, lengths);
}

TEST(ScreenTable, EveryPositionHasTheKindCategoryPageAndLabelOfItsPlace) {
  ScreenTable table;
  for (const auto& p : table.positions()) {
    SCOPED_TRACE("Scene " + std::to_string(p.sequence) + " index " + std::to_string(p.index));
    int first = p.sequence == 1 ? 4 : 1;  // "Scene 1" opens with title, clear and menu
    // The opening positions belong to no category; the continue keeps them away from the
    // dereference below.
    if (p.sequence == 1 && p.index <= 3) {
      const Kind kinds[] = {Kind::title, Kind::clear, Kind::menu};
      EXPECT_EQ(p.kind, kinds[p.index - 1]);
      EXPECT_EQ(p.label, p.index == 3 ? "Menu" : "");
      EXPECT_EQ(p.category, nullptr);
      continue;
    }
    const Category& category = *p.category;
    EXPECT_EQ(category.sequence, p.sequence);
    int offset = p.index - first;
    // Tested before the parity, because this offset is even too and would pass for a page. With 5
    // pages, offsets 0 and 1 are page 1 and its transition, 8 and 9 are page 5 and its transition
    // (9 / 2 + 1 = 5), and 10 is the end screen.
    if (offset == 2 * category.pages) {
      EXPECT_EQ(p.kind, Kind::end);
      EXPECT_EQ(p.page, 0);
      EXPECT_EQ(p.label, "");
    } else if (offset % 2 == 0) {
      EXPECT_EQ(p.kind, Kind::page);
      EXPECT_EQ(p.page, offset / 2 + 1);
      // Only the first page of "Scene 1" carries a label; the other pages can be found by sequence
      // and index alone.
      EXPECT_EQ(p.label, (p.sequence == 1 && p.page == 1) ? "Color1" : "");
    } else {
      EXPECT_EQ(p.kind, Kind::transition);
      EXPECT_EQ(p.page, offset / 2 + 1);
    }
  }
}

TEST(ScreenTable, TransitionLabelsFollowTheRuleButForTwoAnimalsSteps) {
  struct Case {
    std::size_t category;
    int page;
    const char* label;
  };
  // The rule numbers the step by the page it leads to, so page 1 gives Color2. Animals keeps to it
  // at page 9 (Color10), but its pages 10 and 11 give 14 and 15, not 11 and 12.
  const Case cases[] = {
      {0, 1, "Color2_dummy"},           {0, 15, "Color16_dummy"},
      {1, 1, "Color2_dummy_Insects"},   {1, 15, "Color16_dummy_Insects"},
      {2, 5, "Color6_dummy_Dinosaur"},  {3, 11, "Color12_dummy_Fish"},
      {4, 9, "Color10_dummy_Animals"},  {4, 10, "Color14_dummy_Animals"},
      {4, 11, "Color15_dummy_Animals"}, {5, 6, "Color7_dummy_Fruits"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(transitionLabel(kCategories.at(c.category), c.page), c.label);
  }
}

TEST(ScreenTable, LabelsAreUniqueAndEveryTargetAHandlerNamesExists) {
  ScreenTable table;
  std::set<std::string> labels;
  for (const auto& p : table.positions()) {
    // Blank labels are shared by many rows, so they stay out of the uniqueness check.
    if (!p.label.empty()) {
      EXPECT_TRUE(labels.insert(p.label).second) << p.label;
    }
  }
  EXPECT_EQ(labels.size(), 65u);  // "Menu", "Color1" and the 63 transition steps
  EXPECT_TRUE(table.find(Target::byLabel("Menu")));
  EXPECT_TRUE(table.find(Target::byLabel("Color1")));
  auto menu = table.find(Target::at(1, 3));
  ASSERT_TRUE(menu);
  EXPECT_EQ(table.at(*menu).kind, Kind::menu);
  for (const auto& category : kCategories) {
    auto first = table.find(Target::at(category.sequence, 1));
    ASSERT_TRUE(first);
    // Index 1 of "Scene 1" is the title, so a category in that sequence passes only if it enters
    // by label.
    if (!category.entersByLabel) {
      EXPECT_EQ(table.at(*first).kind, Kind::page);
    }
    for (int page = 1; page <= category.pages; ++page) {
      // Each Next handler's target is the transition step right after its page, and the
      // step after that is the next page or, after the last, the end screen.
      auto step = table.find(Target::byLabel(transitionLabel(category, page)));
      ASSERT_TRUE(step) << transitionLabel(category, page);
      const Position& t = table.at(*step);
      EXPECT_EQ(t.kind, Kind::transition);
      EXPECT_EQ(t.sequence, category.sequence);
      EXPECT_EQ(t.page, page);
      auto after = table.next(*step);
      ASSERT_TRUE(after);
      EXPECT_EQ(table.at(*after).kind, page == category.pages ? Kind::end : Kind::page);
    }
  }
}

// Names carry the page number plus one, and the suffix follows directly, without the underscore
// that transition labels put before it.
TEST(ScreenTable, NextButtonAndHandlerNamesFollowThePageNumberAndSuffix) {
  EXPECT_EQ(nextButtonName(kCategories[0], 1), "Next_Color2");
  EXPECT_EQ(nextHandlerName(kCategories[0], 15), "onMouseClickStartGame16");
  EXPECT_EQ(nextButtonName(kCategories[2], 5), "Next_Color6Dinosaur");
  EXPECT_EQ(nextHandlerName(kCategories[3], 11), "onMouseClickStartGame12Fish");
  EXPECT_EQ(nextButtonName(kCategories[5], 6), "Next_Color7Fruits");
}

TEST(ScreenTable, SequencesEndOnAnEndScreen) {
  ScreenTable table;
  for (std::size_t row = 0; row < table.positions().size(); ++row) {
    // No next row means play stops here, so a sequence that ran out on a page or a transition
    // would fail.
    if (!table.next(row)) {
      EXPECT_EQ(table.at(row).kind, Kind::end);
    }
  }
}

}  // namespace
}  // namespace screens
