#include "app/required_objects.h"

#include "colouring/palette_table.h"
#include "screens/category_table.h"

namespace app {

std::map<std::string, std::vector<std::string>> requiredObjects() {
  std::vector<std::string> menu;
  for (const auto& category : screens::kCategories) {
    menu.emplace_back(category.button);
  }
  menu.emplace_back("mcDays");

  std::vector<std::string> page;
  for (const auto& entry : colouring::kPalette) {
    page.emplace_back(entry.swatch);
  }
  page.insert(page.end(), {"moreColors", "mcDays", screens::kNextPlaceholder, "picture"});

  return {
      {"title", {"buttonColorStart"}},
      {"menu", menu},
      {"page", page},
      {"end", {"RateButton", "GameRetry", "buttonexitde", "PageButton"}},
  };
}

}  // namespace app
