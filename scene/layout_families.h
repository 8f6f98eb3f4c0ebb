// The layout families: one set of the four screen layouts per screen shape, listed in
// assets/layouts/families.json with the stage each is drawn for. The app loads them all at
// start and shows the one nearest in shape to its window.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "scene/layout_library.h"

namespace scene {

// The sides a family's stage may have, in root-view units, each bound inclusive.
inline constexpr int kLeastStageSide = 100;
inline constexpr int kMostStageSide = 10000;

struct LayoutFamily {
  std::string name;  // also the folder of its layouts: layouts/NAME/page.json
  LayoutLibrary layouts;
};

class LayoutFamilies {
 public:
  // Reads layoutDir/families.json, then every family's layouts from layoutDir/NAME/, each
  // checked for the names listed in required as LayoutLibrary::load checks them.
  static LayoutFamilies load(const std::filesystem::path& layoutDir,
                             const std::map<std::string, std::vector<std::string>>& required);
  // One family of these layouts alone: every window shape gets it.
  static LayoutFamilies single(LayoutLibrary layouts, std::string name = "only");

  const std::vector<LayoutFamily>& all() const { return families_; }
  // The family whose stage is nearest in shape to a window of that size, comparing the log of
  // the longer side over the shorter: a landscape app shows a portrait window the family it
  // will have once the device is turned. On a tie the family listed first.
  const LayoutFamily& nearest(double width, double height) const;

 private:
  std::vector<LayoutFamily> families_;
};

}  // namespace scene
