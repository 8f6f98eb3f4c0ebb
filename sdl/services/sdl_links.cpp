/*
 * Copies the view to give host::openLink a null-terminated string.
 */
#include "sdl/services/sdl_links.h"

#include <string>

#include "sdl/host.h"

namespace sdl {

void SdlLinks::open(std::string_view url, std::string_view /*target*/) {
  host::openLink(std::string(url).c_str());
}

}  // namespace sdl
