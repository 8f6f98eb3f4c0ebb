/*
 * Lists, for each layout, the object names it has to contain. Category buttons and swatches come
 * from the tables, so a new row there becomes a requirement here too.
 */
#include "screens/required_objects.h"

#include "colouring/palette_table.h"
#include "screens/category_table.h"

namespace screens {

std::map<std::string, std::vector<std::string>> requiredObjects() {
  std::vector<std::string> menu;
  for (const auto& category : kCategories) {
    menu.emplace_back(category.button);
  }
  menu.emplace_back("mcDays");

  std::vector<std::string> page;
  for (const auto& entry : colouring::kPalette) {
    page.emplace_back(entry.swatch);
  }
  // The Next button's real name changes with category and page, so the shared page layout is
  // checked for the placeholder.
  page.insert(page.end(), {"moreColors", "mcDays", kNextPlaceholder, "picture"});

  return {
      {"title", {"buttonColorStart"}},
      {"menu", menu},
      {"page", page},
      {"end", {"RateButton", "GameRetry", "buttonexitde", "PageButton"}},
  };
}

std::string pictureFile(std::string_view category, int page) {
  return "pictures/" + std::string(category) + "_" + std::to_string(page) + ".svg";
}

}  // namespace screens
