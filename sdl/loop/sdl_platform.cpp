/*
 * Assembles the app's services, with the store and the log's stream chosen by the host.
 */
#include "sdl/loop/sdl_platform.h"

#include <SDL.h>

#include "sdl/host.h"
#include "sdl/host_store.h"

namespace sdl {

// ads_ is given timers_, so timers_ must stay declared before it: members are built in declaration
// order, not this list's.
SdlPlatform::SdlPlatform(const scene::LayoutFamilies& families, int widthPx, int heightPx,
                         const std::filesystem::path& assetsDir)
    : display_(families, widthPx, heightPx),
      audio_(assetsDir),
      timers_([] { return static_cast<std::uint64_t>(SDL_GetTicks64()); }),
      store_(host::makeStoreService()),
      ads_(timers_),
      log_(host::debugLogStream()) {}

}  // namespace sdl
