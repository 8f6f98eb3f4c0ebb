/*
 * Builds button, handler, label and file names from a category and a page number counted from 1;
 * the page is not checked against the category's range.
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
  int number = page + 1;
  if (category.name == "Animals" && (page == 10 || page == 11)) {
    // The rule would give 11 and 12 here; pages 10 and 11 give 14 and 15 instead.
    number = page + 4;  // "Color14_dummy_Animals", "Color15_dummy_Animals"
  }
  // Fish page 5 gives "Color6_dummy_Fish"; Cars has an empty suffix, so its page 1 gives
  // "Color2_dummy".
  return "Color" + std::to_string(number) + "_dummy" + std::string(category.labelSuffix);
}

std::string pictureFile(std::string_view category, int page) {
  return "pictures/" + std::string(category) + "_" + std::to_string(page) + ".svg";
}

}  // namespace screens
