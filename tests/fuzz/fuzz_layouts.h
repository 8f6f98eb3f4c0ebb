// The fixture layouts the fuzzer runs on, so that it does not depend on the built art.
#pragma once

#include "platform/scene/layout_library.h"
#include "screens/required_objects.h"

namespace event_fuzz {

inline scene::LayoutLibrary fixtureLayouts() {
  return scene::LayoutLibrary::load(EVENT_FUZZ_LAYOUT_DIR, screens::requiredObjects());
}

}  // namespace event_fuzz
