// The contact sheet's grid for each category's page count: room for every page, few empty
// cells, wider than tall.
#include <gtest/gtest.h>

#include "screens/category_table.h"
#include "tools/contact_sheet/sheet_grid.h"

namespace {

TEST(SheetGrid, EveryCategoryFitsWideWithLittleRoomLeft) {
  for (const auto& category : screens::kCategories) {
    const auto grid = tools::sheetGrid(category.pages);
    const int cells = grid.columns * grid.rows;
    EXPECT_GE(cells, category.pages) << category.name;
    EXPECT_LT(cells - category.pages, grid.columns) << category.name << ": an empty row";
    EXPECT_GE(grid.columns, grid.rows) << category.name;
  }
}

}  // namespace
