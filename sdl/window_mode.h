// How the app's window is shown, which the host decides (a page is a page whatever the
// command line asked) and the window follows.
#pragma once

namespace sdl {

// A browser's page is neither: full screen or not, only its visibility says whether the app
// is in the foreground (a tablet's split view keeps a page visible without focus).
enum class WindowMode { fullScreen, windowed, page };

}  // namespace sdl
