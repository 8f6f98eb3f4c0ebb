/*
 * Builds the list of files from the same tables the app runs on, so a new category, page or layout
 * object is picked up without an edit here. Drawings are gathered in a set, which drops duplicates
 * and sorts them; sounds keep the order they are written in.
 */
#include "app/required_assets.h"

#include <set>

#include "app/required_objects.h"
#include "app/sound_table.h"
#include "screens/category_table.h"

namespace app {
namespace {

void addArt(std::set<std::string>& files, const scene::Art& art) {
  // Page pictures come from a placeholder and are listed page by page.
  if (!art.file.empty() && art.file.find('{') == std::string::npos) {
    files.insert(art.file);
  }
}

}  // namespace

RequiredAssets requiredAssets(const scene::LayoutFamilies& families) {
  std::set<std::string> drawings;
  for (const auto& family : families.all()) {
    // Only the layout names are taken from requiredObjects(); every object placed in those layouts
    // is then visited, named by the logic or not.
    for (const auto& [name, objects] : app::requiredObjects()) {
      for (const auto& object : family.layouts.layout(name).objects) {
        addArt(drawings, object.art);
        for (const auto& [label, art] : object.states) {
          addArt(drawings, art);
        }
        if (object.locked) {
          addArt(drawings, *object.locked);
        }
      }
    }
  }
  for (const auto& category : screens::kCategories) {
    // Pages count from 1, so a category with 3 pages adds pictures 1, 2 and 3.
    for (int page = 1; page <= category.pages; ++page) {
      drawings.insert(screens::pictureFile(category.name, page));
    }
  }
  RequiredAssets assets;
  assets.drawings.assign(drawings.begin(), drawings.end());
  for (std::string_view sound :
       {kColorNextSound, kStartGameSound, kMenuSound, kGrabColor, kExternalSound, kSilentSound}) {
    assets.sounds.push_back("sounds/" + std::string(sound) + ".wav");
  }
  return assets;
}

}  // namespace app
