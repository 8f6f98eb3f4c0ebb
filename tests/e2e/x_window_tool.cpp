// x-window-tool: the end-to-end test's eyes and hands on the X display ($DISPLAY), with
// nothing beyond Xlib and SDL_image.
//   x-window-tool grab FILE.png   saves the whole screen as a PNG
//   x-window-tool pixel X Y       prints the colour at one point of the screen as "R G B"
//   x-window-tool close WINDOW    asks a window to close as a window manager's close button
//                                 does (WM_DELETE_WINDOW), WINDOW as a decimal id
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc >= 3 ? argv[1] : "";
  const bool pixel = command == "pixel" && argc == 4;
  if (!pixel && !((command == "grab" || command == "close") && argc == 3)) {
    std::fprintf(stderr, "usage: x-window-tool grab FILE.png | pixel X Y | close WINDOW\n");
    return 2;
  }
  std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "x-window-tool: cannot open the X display\n");
    return 1;
  }
  if (pixel) {
    return printPixel(display.get(), std::atoi(argv[2]), std::atoi(argv[3]));
  }
  if (command == "grab") {
    return grabScreen(display.get(), argv[2]);
  }
  return closeWindow(display.get(), static_cast<Window>(std::strtoul(argv[2], nullptr, 10)));
}
