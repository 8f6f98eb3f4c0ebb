// layout-probe ASSETS_DIR WIDTH HEIGHT [FAMILY]: what the app shows in a window of that many
// pixels, for the scripts that drive the real window: the family it picks, as the app picks it
// (or the one named: a screen laid out before the window changed shape), and where the stage
// lies, as the app fits it; then every object of that family's layouts:
//   family NAME
//   stage W H
//   fit SCALE OFFSET_X OFFSET_Y          window pixel = stage unit * SCALE + OFFSET
//   object LAYOUT NAME X Y W H           bounds in stage units
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "app/required_objects.h"
#include "scene/layout_families.h"
#include "sdl/draw/stage_fit.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: layout-probe ASSETS_DIR WIDTH HEIGHT [FAMILY]\n");
    return 2;
  }
  try {
    const auto families =
        scene::LayoutFamilies::load(std::string(argv[1]) + "/layouts", app::requiredObjects());
    const int width = std::stoi(argv[2]);
    const int height = std::stoi(argv[3]);
    const auto* family = &families.nearest(width, height);
    if (argc == 5) {
      const auto& all = families.all();
      const auto named =
          std::find_if(all.begin(), all.end(), [&](const auto& f) { return f.name == argv[4]; });
      if (named == all.end()) {
        std::fprintf(stderr, "layout-probe: no family %s\n", argv[4]);
        return 1;
      }
      family = &*named;
    }
    const auto stage = family->layouts.stage();
    const auto fit = sdl::StageFit::forWindow(width, height, stage);
    std::printf("family %s\nstage %g %g\nfit %.6f %g %g\n", family->name.c_str(), stage.w, stage.h,
                fit.scale, fit.offsetX, fit.offsetY);
    for (const auto& [layout, names] : app::requiredObjects()) {
      for (const auto& object : family->layouts.layout(layout).objects) {
        const auto& b = object.bounds;
        std::printf("object %s %s %g %g %g %g\n", layout.c_str(), object.name.c_str(), b.x, b.y,
                    b.w, b.h);
      }
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "layout-probe: %s\n", e.what());
    return 1;
  }
}
