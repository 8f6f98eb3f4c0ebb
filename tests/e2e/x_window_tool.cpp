// x-window-tool: the end-to-end test's eyes and hands on the X display ($DISPLAY), with
// nothing beyond Xlib and SDL_image.
//   x-window-tool grab FILE.png   saves the whole screen as a PNG
//   x-window-tool pixel X Y       prints the colour at one point of the screen as "R G B"
//   x-window-tool close WINDOW    asks a window to close as a window manager's close button
//                                 does (WM_DELETE_WINDOW), WINDOW as a decimal id
//   x-window-tool unfocus         takes the keyboard away from every window, as clicking
//                                 another program's window does
//   x-window-tool icon WINDOW X Y prints the size of the window's largest icon (_NET_WM_ICON)
//                                 and its colour at X,Y as "W H R G B A"
//   x-window-tool cover           lays a black window over the whole screen for a moment and
//                                 takes it away: every window beneath must draw itself again
//   x-window-tool colours FILE    prints how many colours a picture file holds, up to 1000
//                                 (no display needed)
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>

namespace {

struct CloseDisplay {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
struct DestroyImage {
  void operator()(XImage* i) const { XDestroyImage(i); }
};
struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

int shift(unsigned long mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

int closeWindow(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  if (XSendEvent(display, window, False, NoEventMask, &event) == 0) {
    std::fprintf(stderr, "x-window-tool: cannot reach window %lu\n", window);
    return 1;
  }
  XFlush(display);
  return 0;
}

int grabScreen(Display* display, const char* file) {
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  std::unique_ptr<XImage, DestroyImage> image(
      XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
  if (!image) {
    std::fprintf(stderr, "x-window-tool: cannot read the screen\n");
    return 1;
  }
  std::unique_ptr<SDL_Surface, FreeSurface> surface(SDL_CreateRGBSurfaceWithFormat(
      0, attributes.width, attributes.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    std::fprintf(stderr, "x-window-tool: %s\n", SDL_GetError());
    return 1;
  }
  const int rs = shift(image->red_mask);
  const int gs = shift(image->green_mask);
  const int bs = shift(image->blue_mask);
  for (int y = 0; y < attributes.height; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image.get(), x, y);
      row[x * 4 + 0] = static_cast<Uint8>((pixel & image->red_mask) >> rs);
      row[x * 4 + 1] = static_cast<Uint8>((pixel & image->green_mask) >> gs);
      row[x * 4 + 2] = static_cast<Uint8>((pixel & image->blue_mask) >> bs);
      row[x * 4 + 3] = 255;
    }
  }
  if (IMG_SavePNG(surface.get(), file) != 0) {
    std::fprintf(stderr, "x-window-tool: cannot write %s: %s\n", file, IMG_GetError());
    return 1;
  }
  return 0;
}
int coverScreen(Display* display) {
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XSetWindowAttributes cover{};
  cover.override_redirect = True;
  cover.background_pixel = BlackPixel(display, DefaultScreen(display));
  const Window window =
      XCreateWindow(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                    static_cast<unsigned>(attributes.height), 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect | CWBackPixel, &cover);
  XMapRaised(display, window);
  XSync(display, False);
  SDL_Delay(200);
  XDestroyWindow(display, window);
  XSync(display, False);
  return 0;
}

int printPixel(Display* display, int x, int y) {
  std::unique_ptr<XImage, DestroyImage> image(
      XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap));
  if (!image) {
    std::fprintf(stderr, "x-window-tool: cannot read the screen at %d,%d\n", x, y);
    return 1;
  }
  const unsigned long pixel = XGetPixel(image.get(), 0, 0);
  std::printf("%lu %lu %lu\n", (pixel & image->red_mask) >> shift(image->red_mask),
              (pixel & image->green_mask) >> shift(image->green_mask),
              (pixel & image->blue_mask) >> shift(image->blue_mask));
  return 0;
}

int unfocus(Display* display) {
  XSetInputFocus(display, None, RevertToNone, CurrentTime);
  XSync(display, False);
  return 0;
}

// _NET_WM_ICON holds icons one after another, each as width, height and ARGB pixels.
int printIcon(Display* display, Window window, unsigned long x, unsigned long y) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  if (XGetWindowProperty(display, window, icon, 0, 1 << 24, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr || format != 32) {
    std::fprintf(stderr, "x-window-tool: window %lu has no icon\n", window);
    if (data != nullptr) {
      XFree(data);
    }
    return 1;
  }
  std::unique_ptr<unsigned char, decltype(&XFree)> owned(data, XFree);
  const auto* values = reinterpret_cast<const unsigned long*>(data);  // Xlib's 32-bit format
  unsigned long bestW = 0;
  unsigned long bestH = 0;
  unsigned long pixel = 0;
  for (unsigned long i = 0; i + 2 <= count;) {
    const unsigned long w = values[i];
    const unsigned long h = values[i + 1];
    if (w == 0 || h == 0 || i + 2 + w * h > count) {
      break;
    }
    if (w * h > bestW * bestH && x < w && y < h) {
      bestW = w;
      bestH = h;
      pixel = values[i + 2 + y * w + x];
    }
    i += 2 + w * h;
  }
  if (bestW == 0) {
    std::fprintf(stderr, "x-window-tool: window %lu has no icon as big as %lu,%lu\n", window, x, y);
    return 1;
  }
  std::printf("%lu %lu %lu %lu %lu %lu\n", bestW, bestH, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF,
              pixel & 0xFF, (pixel >> 24) & 0xFF);
  return 0;
}

int printColours(const char* file) {
  std::unique_ptr<SDL_Surface, FreeSurface> loaded(IMG_Load(file));
  std::unique_ptr<SDL_Surface, FreeSurface> rgb(
      loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr);
  if (!rgb) {
    std::fprintf(stderr, "x-window-tool: cannot read %s: %s\n", file, SDL_GetError());
    return 1;
  }
  constexpr std::size_t kEnough = 1000;
  std::unordered_set<Uint32> seen;
  for (int y = 0; y < rgb->h && seen.size() < kEnough; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    for (int x = 0; x < rgb->w; ++x) {
      seen.insert(row[x] & 0xFFFFFF);
    }
  }
  std::printf("%zu\n", std::min(seen.size(), kEnough));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc >= 2 ? argv[1] : "";
  const bool known =
      (command == "pixel" && argc == 4) || (command == "unfocus" && argc == 2) ||
      (command == "icon" && argc == 5) || (command == "cover" && argc == 2) ||
      ((command == "grab" || command == "close" || command == "colours") && argc == 3);
  if (!known) {
    std::fprintf(stderr,
                 "usage: x-window-tool grab FILE.png | pixel X Y | close WINDOW | unfocus | "
                 "icon WINDOW X Y | cover | colours FILE\n");
    return 2;
  }
  if (command == "colours") {
    return printColours(argv[2]);
  }
  std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "x-window-tool: cannot open the X display\n");
    return 1;
  }
  if (command == "pixel") {
    return printPixel(display.get(), std::atoi(argv[2]), std::atoi(argv[3]));
  }
  if (command == "grab") {
    return grabScreen(display.get(), argv[2]);
  }
  if (command == "cover") {
    return coverScreen(display.get());
  }
  if (command == "unfocus") {
    return unfocus(display.get());
  }
  const auto window = static_cast<Window>(std::strtoul(argv[2], nullptr, 10));
  if (command == "icon") {
    return printIcon(display.get(), window, std::strtoul(argv[3], nullptr, 10),
                     std::strtoul(argv[4], nullptr, 10));
  }
  return closeWindow(display.get(), window);
}
