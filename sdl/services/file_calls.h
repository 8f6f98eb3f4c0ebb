// The file-system calls the store reader makes: those of every file the app reads, so that a
// test can fail them as failing storage does.
#pragma once

#include "scene/regular_file.h"

namespace sdl {

using scene::FileCalls;
using scene::systemFileCalls;

}  // namespace sdl
