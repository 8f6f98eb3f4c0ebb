/*
 * Loads the family index and each family's layouts, and picks the family closest in shape to a
 * window. load takes the entries in file order and throws a LayoutError at the first bad one, so a
 * caller gets the full set or nothing. nearest starts from the front of the list, which load and
 * single both leave with at least one family.
 */
#include "scene/layout_families.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace scene {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& file, const std::string& what) {
  throw LayoutError(file + ": " + what);
}

// A family's name is a folder under layouts/: plain letters, digits, '-' and '_' only, so that
// no name can lead out of that folder.
bool plainName(const std::string& name) {
  // all_of is true of an empty string, so emptiness needs its own test: an empty name would point
  // at the layout folder itself.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

Size parseStage(const json& value, const std::string& file, const std::string& where) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    fail(file, where + ": stage must be [width, height]");
  }
  Size stage{value[0].get<double>(), value[1].get<double>()};
  // Beyond these a family cannot be drawn: a tiny stage scales every pixel up without bound, a
  // huge one shrinks every control to nothing. The shipped stages are 800 to 1728 units a side.
  const auto sane = [](double side) { return side >= kLeastStageSide && side <= kMostStageSide; };
  if (!(sane(stage.w) && sane(stage.h))) {
    fail(file, where + ": stage must be between " + std::to_string(kLeastStageSide) + " and " +
                   std::to_string(kMostStageSide) + " units on each side");
  }
  return stage;
}

double logShape(double width, double height) {
  const double longer = std::max(width, height);
  // Longer over shorter makes 1280 by 800 and 800 by 1280 the same shape, log 1.6 or about 0.47.
  // The floor keeps a side of 0 from dividing by zero.
  const double shorter = std::max(std::min(width, height), 1e-9);
  return std::log(longer / shorter);
}

}  // namespace

LayoutFamilies LayoutFamilies::load(
    const std::filesystem::path& layoutDir,
    const std::map<std::string, std::vector<std::string>>& required) {
  const std::filesystem::path index = layoutDir / "families.json";
  const std::string file = index.string();
  const std::string text = readLayoutFile(index);
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    fail(file, std::string("malformed JSON: ") + e.what());
  }
  if (!doc.is_object() || !doc.contains("families") || !doc["families"].is_array() ||
      doc["families"].empty()) {
    fail(file, "an object with a \"families\" array of at least one family");
  }
  LayoutFamilies families;
  std::set<std::string> names;
  for (std::size_t i = 0; i < doc["families"].size(); ++i) {
    const json& entry = doc["families"][i];
    std::string where = "family " + std::to_string(i);
    // entry is const, and operator[] on a const json object needs the key to exist, so contains
    // has to come before each lookup.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !plainName(entry["name"].get<std::string>())) {
      fail(file, where + ": name must be letters, digits, '-' or '_'");
    }
    std::string name = entry["name"].get<std::string>();
    where = "family " + name;
    // The name is also the folder, so a repeated one would load the same layouts again.
    if (!names.insert(name).second) {
      fail(file, where + " appears twice");
    }
    if (!entry.contains("stage")) {
      fail(file, where + ": stage must be [width, height]");
    }
    const Size stage = parseStage(entry["stage"], file, where);
    families.families_.push_back({name, LayoutLibrary::load(layoutDir / name, required, stage)});
  }
  return families;
}

LayoutFamilies LayoutFamilies::single(LayoutLibrary layouts, std::string name) {
  LayoutFamilies families;
  families.families_.push_back({std::move(name), std::move(layouts)});
  return families;
}

const LayoutFamily& LayoutFamilies::nearest(double width, double height) const {
  const double window = logShape(width, height);
  // The first family stands until another is strictly nearer. A 0 by 0 window has shape log 0,
  // minus infinity, so no distance is below the starting infinity and the first family is
  // returned.
  const LayoutFamily* best = &families_.front();
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const auto& family : families_) {
    const Size stage = family.layouts.stage();
    // A 1400 by 1000 window has log 1.4, about 0.34: a 1024 by 768 stage (0.29) is 0.05 away and a
    // 1280 by 800 one (0.47) is 0.13 away, so the former wins.
    const double distance = std::abs(logShape(stage.w, stage.h) - window);
    if (distance < bestDistance) {
      best = &family;
      bestDistance = distance;
    }
  }
  return *best;
}

}  // namespace scene
