/*
 * On desktop Linux, swaps ALSA's error handler for one that discards every message, and holds the
 * library open for the object's lifetime. On other systems construction and destruction do
 * nothing.
 */
#include "sdl/services/alsa_quiet.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace sdl {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

// ALSA's error handler type: file, line, function, error, then a printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(AlsaErrorHandler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AlsaQuiet::AlsaQuiet() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
  // A system without ALSA is no error: the handle stays null and the destructor skips dlclose.
  if (library_ == nullptr) {
    return;
  }
  auto set = reinterpret_cast<SetErrorHandler>(dlsym(library_, "snd_lib_error_set_handler"));
  if (set != nullptr) {
    set(ignoreAlsaError);
  }
}

AlsaQuiet::~AlsaQuiet() {
  if (library_ != nullptr) {
    dlclose(library_);
  }
}
#else
AlsaQuiet::AlsaQuiet() = default;
AlsaQuiet::~AlsaQuiet() = default;
#endif

}  // namespace sdl
