// The drawing limits' promise, measured: the costliest drawings built to pass every limit, each
// rasterised to fit 3840 x 2160 (aspect kept), side by side with the shipped pictures and
// icons at that size. Each family is grown to the most its limits admit; the slowest is reported.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "bench/drawing_raster.h"
#include "sdl/draw/svg_cost.h"

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;
// A viewBox of the screen's shape: a drawing that fills the whole screen.
constexpr int kBoxWidth = 177;
constexpr int kBoxHeight = 100;

// A fixed pseudo-random walk, so that every run builds the same drawings.
class Walk {
 public:
  double next(double most) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * most;
  }

 private:
  unsigned long long state_ = 1;
};

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string drawing(const std::string& inside) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" + std::to_string(kBoxWidth) +
         " " + std::to_string(kBoxHeight) +
         R"("><defs><radialGradient id="g"><stop offset="0" )"
         R"(stop-color="#f00"/><stop offset="1" stop-color="#00f"/></radialGradient></defs>)" +
         inside + "</svg>";
}

// Segments from corner to corner at random: the most edges crossing each row and each other.
std::string zigzag(int segments, const char* join) {
  Walk walk;
  std::string d = "M0 0";
  for (int i = 0; i < segments; ++i) {
    d += " L" + number(walk.next(kBoxWidth)) + " " + number(walk.next(kBoxHeight));
  }
  return R"(<path d=")" + d +
         R"(" fill="#f00" stroke="#000" stroke-width="49.9" )"
         R"(stroke-linejoin=")" +
         join + R"("/>)";
}

// Curves whose control points lie far outside the drawing.
std::string wildCurves(int curves) {
  Walk walk;
  std::string d = "M0 0";
  for (int i = 0; i < curves; ++i) {
    d += " C";
    for (int k = 0; k < 2; ++k) {
      d += number(walk.next(20 * kBoxWidth) - 10 * kBoxWidth) + " " +
           number(walk.next(20 * kBoxHeight) - 10 * kBoxHeight) + " ";
    }
    d += number(walk.next(kBoxWidth)) + " " + number(walk.next(kBoxHeight));
  }
  return R"(<path d=")" + d +
         R"(" fill="#f00" stroke="#000" stroke-width="49.9" stroke-linejoin="round"/>)";
}

// Many shapes of a few dozen wide round-joined segments each: each costs little, all together
// as much as one long one.
std::string widePolylines(int shapes, int segments, bool filled) {
  Walk walk;
  std::string all;
  for (int k = 0; k < shapes; ++k) {
    std::string points;
    for (int i = 0; i <= segments; ++i) {
      points += number(walk.next(kBoxWidth)) + "," + number(walk.next(kBoxHeight)) + " ";
    }
    all += R"(<polyline points=")" + points + R"(" fill=")" + (filled ? "#0f0" : "none") +
           R"(" stroke="#000" stroke-width="88" stroke-linejoin="round"/>)";
  }
  return all;
}

// Arcs of a radius far larger than the drawing: each a few curves of long, gently bent edges.
std::string wideArcs(int arcs) {
  Walk walk;
  std::string d = "M0 0";
  for (int i = 0; i < arcs; ++i) {
    d += " A5000 5000 0 1 1 " + number(walk.next(kBoxWidth)) + " " + number(walk.next(kBoxHeight));
  }
  return R"(<path d=")" + d +
         R"(" fill="#f00" stroke="#000" stroke-width="88" stroke-linejoin="round"/>)";
}

std::string pageFills(int count, const char* paint) {
  std::string rects;
  for (int i = 0; i < count; ++i) {
    rects += R"(<rect width="177" height="100" fill=")" + std::string(paint) +
             R"(" fill-opacity="0.5"/>)";
  }
  return rects;
}

bool admitted(const std::string& text) {
  return !sdl::svgTextProblem(text).has_value();
}

// The largest count from 0 to most for which the drawing still passes every limit.
int largestAdmitted(const std::function<std::string(int)>& make, int most) {
  int low = 0;
  int high = most;
  while (low < high) {
    int mid = (low + high + 1) / 2;
    if (admitted(make(mid))) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

// Each family's costliest member: one shape's outline at its limit, then as many page-sized
// fills beside it as the painted area admits.
std::map<std::string, std::string> costliestAdmitted() {
  std::map<std::string, std::string> drawings;
  using Shape = std::function<std::string(int)>;
  const std::pair<std::string, Shape> shapes[] = {
      {"round-joined zigzag", [](int n) { return zigzag(n, "round"); }},
      {"mitred zigzag", [](int n) { return zigzag(n, "miter"); }},
      {"wild curves", wildCurves},
      {"wide arcs", wideArcs},
      {"12 filled wide polylines", [](int n) { return widePolylines(12, n, true); }},
      {"24 wide polylines", [](int n) { return widePolylines(24, n, false); }},
      {"no outline", [](int) { return std::string(); }},
  };
  const char* paints[] = {"#0f0", "url(#g)"};
  for (const auto& [name, shape] : shapes) {
    const int size = largestAdmitted([&](int n) { return drawing(shape(n)); }, 10000);
    for (const char* paint : paints) {
      const std::string outline = shape(size);
      const int fills =
          largestAdmitted([&](int n) { return drawing(outline + pageFills(n, paint)); }, 1000);
      drawings[name + " " + std::to_string(size) + " + " + std::to_string(fills) + " fills of " +
               paint] = drawing(outline + pageFills(fills, paint));
    }
  }
  return drawings;
}

std::map<std::string, std::string> shippedDrawings() {
  std::map<std::string, std::string> drawings;
  for (const char* folder : {"pictures", "ui"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BENCH_ASSETS_DIR) / folder)) {
      if (entry.path().extension() == ".svg") {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        drawings[std::string(folder) + "/" + entry.path().filename().string()] = text.str();
      }
    }
  }
  return drawings;
}

void costliestAdmittedDrawing(benchmark::State& state) {
  const auto drawings = costliestAdmitted();
  for (const auto& [name, text] : drawings) {
    if (!admitted(text)) {
      state.SkipWithError((name + " does not pass the limits").c_str());
      return;
    }
  }
  bench::reportSlowestRaster(state, drawings, kWidth, kHeight, "drawings");
}

void shippedDrawingAtScreenSize(benchmark::State& state) {
  bench::reportSlowestRaster(state, shippedDrawings(), kWidth, kHeight, "drawings");
}

BENCHMARK(costliestAdmittedDrawing)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(shippedDrawingAtScreenSize)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
