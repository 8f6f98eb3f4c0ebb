/*
 * Flattens the categories into one list of rows, filled once on construction, each sequence
 * contiguous; find turns a target into a row number and next steps on from it.
 */
#include "screens/screen_table.h"

namespace screens {

ScreenTable::ScreenTable() {
  for (const Category& category : kCategories) {
    int seq = category.sequence;
    int index = 1;
    bool first = seq == 1;
    if (first) {
      // "Scene 1" opens with the title, the Clear step and the menu.
      positions_.push_back({seq, index++, Kind::title, nullptr, 0, ""});
      positions_.push_back({seq, index++, Kind::clear, nullptr, 0, ""});
      positions_.push_back({seq, index++, Kind::menu, nullptr, 0, "Menu"});
    }
    // Cars page 1 gets index 4, after the three opening rows; in the other sequences page 1 is
    // index 1.
    for (int page = 1; page <= category.pages; ++page) {
      std::string pageLabel = (first && page == 1) ? "Color1" : "";
      positions_.push_back({seq, index++, Kind::page, &category, page, pageLabel});
      positions_.push_back(
          {seq, index++, Kind::transition, &category, page, transitionLabel(category, page), true});
    }
    positions_.push_back({seq, index++, Kind::end, &category, 0, ""});
  }
}

std::optional<std::size_t> ScreenTable::find(const Target& target) const {
  for (std::size_t row = 0; row < positions_.size(); ++row) {
    const Position& p = positions_[row];
    // An empty label selects by sequence and index, so it never matches the unlabelled rows by
    // their label.
    bool hit = target.label.empty() ? (p.sequence == target.sequence && p.index == target.index)
                                    : p.label == target.label;
    if (hit) {
      return row;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> ScreenTable::next(std::size_t row) const {
  // Row 33, the Cars end, yields nothing although row 34 exists, because row 34 starts sequence 2.
  if (row + 1 < positions_.size() && positions_[row + 1].sequence == positions_[row].sequence) {
    return row + 1;
  }
  return std::nullopt;
}

}  // namespace screens
