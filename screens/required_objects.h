// The placed objects that the logic names, by layout: a layout that lacks one can't be used.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace screens {

// Layout names: "title", "menu", "page", "end". The page layout names its Next button
// "{next}" and its picture art "{picture}"; both are filled in per page.
std::map<std::string, std::vector<std::string>> requiredObjects();

inline constexpr const char* kNextPlaceholder = "{next}";
inline constexpr const char* kPicturePlaceholder = "{picture}";
// The art file of a page's picture, relative to the assets folder: "pictures/Fish_5.svg".
std::string pictureFile(std::string_view category, int page);

}  // namespace screens
