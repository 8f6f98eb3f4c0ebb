// The layout reader: any text either gives a layout whose objects can be built, or a
// LayoutError naming the file. Any other exception, or a crash, is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "scene/layout_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  scene::Layout layout;
  try {
    layout = scene::LayoutLibrary::parse(text, "fuzz.json");
  } catch (const scene::LayoutError& e) {
    if (std::string(e.what()).rfind("fuzz.json: ", 0) != 0) {
      __builtin_trap();  // every message starts with the file it is about
    }
    return 0;
  }
  for (const auto& object : layout.objects) {
    if (object.name.empty() || !(object.bounds.w > 0) || !(object.bounds.h > 0) ||
        !(object.opacity >= 0 && object.opacity <= 1)) {
      __builtin_trap();  // the reader let through what it promises to refuse
    }
    if (!object.initialState.empty() && object.states.count(object.initialState) == 0) {
      __builtin_trap();
    }
  }
  return 0;
}
