// The file-system calls the store reader makes: those of every file the app reads, so that a
// test can fail them as failing storage does.
#pragma once

#include "files/regular_file.h"

namespace sdl {

using files::FileCalls;
using files::systemFileCalls;

}  // namespace sdl
