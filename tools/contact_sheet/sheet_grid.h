// How a contact sheet lays out its pictures: how many columns, and where each cell goes.
#pragma once

namespace tools {

struct SheetGrid {
  int columns = 1;
  int rows = 1;
};

// The grid for n pictures: few empty cells, and about half as many columns again as rows, so
// that a sheet of landscape screens reads as one wide picture.
SheetGrid sheetGrid(int pictures);

}  // namespace tools
