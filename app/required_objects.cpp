#include "app/required_objects.h"

#include "app/app_controller.h"
#include "colouring/palette_table.h"
#include "screens/category_table.h"

namespace app {
namespace {

using Required = std::map<std::string, std::vector<std::string>>;

template <typename Owner, std::size_t N>
void add(Required& required, const std::array<platform::BoundControl<Owner>, N>& table) {
  for (const auto& row : table) {
    required[std::string(row.layout)].emplace_back(row.name);
  }
}

}  // namespace

std::map<std::string, std::vector<std::string>> requiredObjects() {
  Required required;
  add(required, AppController::kBoundControls);
  for (const auto& category : screens::kCategories) {
    required["menu"].emplace_back(category.button);
  }
  for (const auto& entry : colouring::kPalette) {
    required["page"].emplace_back(entry.swatch);
  }
  add(required, unlock::FirstRunClock::kBoundControls);
  // The page's Next button is bound by the name its page fills in; the picture is only drawn.
  required["page"].insert(required["page"].end(), {screens::kNextPlaceholder, "picture"});
  add(required, screens::EndScreen::kBoundControls);
  return required;
}

}  // namespace app
