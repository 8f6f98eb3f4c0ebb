// Each way a banner can be aligned on the stage: the name a transcript gives it, and where
// the banner sits along that side as a share of the room it leaves (0 at the start, 0.5
// centred, 1 at the end).
#pragma once

#include <string_view>

#include "platform/ad_service.h"

namespace backends {

struct Alignment {
  std::string_view name;
  double share;
};

// In the order of the enums' values.
inline constexpr Alignment kHorizontalAlignments[] = {{"left", 0}, {"center", 0.5}, {"right", 1}};
inline constexpr Alignment kVerticalAlignments[] = {{"top", 0}, {"center", 0.5}, {"bottom", 1}};

inline const Alignment& alignment(platform::HorizontalAlign h) {
  return kHorizontalAlignments[static_cast<int>(h)];
}
inline const Alignment& alignment(platform::VerticalAlign v) {
  return kVerticalAlignments[static_cast<int>(v)];
}

}  // namespace backends
