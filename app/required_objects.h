// The placed objects that the logic names, by layout: a layout that lacks one can't be used.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace app {

// Layout names: "title", "menu", "page", "end".
std::map<std::string, std::vector<std::string>> requiredObjects();

}  // namespace app
