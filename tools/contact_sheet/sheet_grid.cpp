/*
 * Scores every column count from one to a fixed limit and keeps the cheapest grid, the narrower on
 * a tie.
 */
#include "tools/contact_sheet/sheet_grid.h"

#include <cmath>
#include <limits>

namespace tools {

SheetGrid sheetGrid(int pictures) {
  constexpr int kMostColumns = 6;
  SheetGrid best;
  double bestScore = std::numeric_limits<double>::infinity();
  for (int columns = 1; columns <= kMostColumns; ++columns) {
    const int rows = pictures <= 0 ? 1 : (pictures + columns - 1) / columns;
    const int empty = columns * rows - pictures;
    // For 5 pictures, 3 columns by 2 rows costs 2 + 0, beating 5 by 1 at 0 + 3.5.
    const double score = 2.0 * empty + std::abs(columns - 1.5 * rows);
    if (score < bestScore) {
      bestScore = score;
      best = {columns, rows};
    }
  }
  return best;
}

}  // namespace tools
