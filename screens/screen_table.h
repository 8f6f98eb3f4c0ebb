// The fixed screen table: 135 positions in six sequences, built from the category table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/category_table.h"

namespace screens {

enum class Kind { title, clear, menu, page, transition, end };

std::string_view kindName(Kind kind);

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
  int sequenceLength(int sequence) const;

 private:
  std::vector<Position> positions_;
};

}  // namespace screens
