// The fixture layouts the fuzzer runs on, so that it does not depend on the built art.
#pragma once

#include "app/required_objects.h"
#include "scene/layout_library.h"

namespace event_fuzz {

inline scene::LayoutLibrary fixtureLayouts() {
  return scene::LayoutLibrary::load(EVENT_FUZZ_LAYOUT_DIR, app::requiredObjects());
}

}  // namespace event_fuzz
