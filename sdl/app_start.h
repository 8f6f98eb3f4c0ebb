// The app's start: every step from reading the layouts to the controller's launch, in one
// table that the host runs (host::runStart), and the running app it hands to the host's loop.
#pragma once

#include <filesystem>
#include <memory>

#include "sdl/host.h"
#include "sdl/window_mode.h"

namespace sdl {

// The start of the app on the assets in assets, in a window of the given mode.
std::unique_ptr<host::Start> appStart(std::filesystem::path assets, WindowMode mode);

}  // namespace sdl
