// The file that holds a named store: the name made safe, so that no name reaches outside
// the store folder and two names never share a file.
#pragma once

#include <string>
#include <string_view>

namespace sdl {

// Letters, digits, '-' and '_' stay; every other byte becomes %XX; then ".json".
// "shareObjectTime2" -> "shareObjectTime2.json", "../x" -> "%2E%2E%2Fx.json".
std::string storeFileName(std::string_view storeName);

}  // namespace sdl
