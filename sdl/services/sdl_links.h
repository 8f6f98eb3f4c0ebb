// Web links opened by the system's browser or store app, through SDL.
#pragma once

#include "platform/links.h"

namespace sdl {

class SdlLinks : public platform::Links {
 public:
  // The target names a browser window; outside the app there is only the system's choice.
  void open(std::string_view url, std::string_view target) override;
};

}  // namespace sdl
