// The fixed screen table: 135 positions in six sequences, built from the category table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "screens/category_table.h"

namespace screens {

enum class Kind { title, clear, menu, page, transition, end };

// What each kind of position is called and the layout that shows it: none for a step that
// keeps the screen shown before it. A page's layout has its placeholders filled for its page.
struct KindRow {
  Kind kind;
  std::string_view name;
  std::string_view layout;
  bool fillsPlaceholders;
};

// clang-format off
inline constexpr std::array<KindRow, 6> kKinds{{
    // kind             name          layout   fills placeholders
    {Kind::title,      "title",      "title", false},
    {Kind::clear,      "clear",      "",      false},
    {Kind::menu,       "menu",       "menu",  false},
    {Kind::page,       "page",       "page",  true},
    {Kind::transition, "transition", "",      false},
    {Kind::end,        "end",        "end",   false},
}};
// clang-format on

// One row for each kind, in the enum's order, so a kind finds its row by its value.
constexpr bool kindsInOrder() {
  for (std::size_t row = 0; row < kKinds.size(); ++row) {
    if (kKinds[row].kind != static_cast<Kind>(row)) {
      return false;
    }
  }
  return kKinds.back().kind == Kind::end;
}
static_assert(kindsInOrder());

constexpr const KindRow& kindRow(Kind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

struct Position {
  int sequence = 0;  // 1 to 6
  int index = 0;     // from 1
  Kind kind = Kind::title;
  const Category* category = nullptr;  // a row of kCategories, or none
  int page = 0;                        // the page number for pages and transitions, 0 otherwise
  std::string label;
  // The step shows nothing of its own for the one tick it lasts: the window keeps the screen
  // before it up, where a frame of bare background would flash between two pages.
  bool keepsScreenBefore = false;
};

// A target of a move: a label, or a sequence and an index.
struct Target {
  std::string label;
  int sequence = 0;
  int index = 0;

  static Target byLabel(std::string label) { return {std::move(label), 0, 0}; }
  static Target at(int sequence, int index) { return {"", sequence, index}; }
};

class ScreenTable {
 public:
  ScreenTable();

  const std::vector<Position>& positions() const { return positions_; }
  const Position& at(std::size_t row) const { return positions_.at(row); }
  // The row of a target, or nothing when the table has no such position.
  std::optional<std::size_t> find(const Target& target) const;
  // The row after this one in its sequence, or nothing at its end.
  std::optional<std::size_t> next(std::size_t row) const;

 private:
  std::vector<Position> positions_;
};

}  // namespace screens
