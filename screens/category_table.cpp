/*
 * Derives a page's button, handler, label and picture names from its category row and page number,
 * counted from 1.
 */
#include "screens/category_table.h"

namespace screens {

std::string nextButtonName(const Category& category, int page) {
  return "Next_Color" + std::to_string(page + 1) + std::string(category.nameSuffix);
}

std::string nextHandlerName(const Category& category, int page) {
  return "onMouseClickStartGame" + std::to_string(page + 1) + std::string(category.nameSuffix);
}

std::string transitionLabel(const Category& category, int page) {
  const LabelGap& gap = category.labelGap;
  // Animals page 9 gives 9 + 1 = 10; page 10 reaches the gap and gives 10 + 1 + 3 = 14.
  const int number = page + 1 + (gap.from != 0 && page >= gap.from ? gap.skipped : 0);
  return "Color" + std::to_string(number) + "_dummy" + std::string(category.labelSuffix);
}

std::string pictureFile(std::string_view category, int page) {
  return "pictures/" + std::string(category) + "_" + std::to_string(page) + ".svg";
}

}  // namespace screens
