/*
 * Makes line art whose lines come out close to a wanted width on the page, centres it there, and
 * inks over paper too narrow for the brush. fitPicture calls tryThickening until thickening and
 * scale agree, then sets the viewBox and size on the last trial's document and hands it to
 * fillPockets. That order matters, because fillPockets renders the page as it will be shown and
 * turns pixels back into user units through the same box and scale.
 */
#include "tools/asset_builders/picture_fit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/asset_builders/page_measure.h"
#include "tools/asset_builders/raster_bounds.h"

namespace tools {
namespace {

struct Trial {
  SvgDocument doc;
  ViewBox drawn;
  double scale;
};

Trial tryThickening(const SvgDocument& source, const FitTarget& target, double thickening) {
  // Each trial starts from the untouched source; reusing a thickened copy would multiply the
  // thickening again.
  SvgDocument doc = source;
  makeLineArt(doc, thickening);
  auto drawn = drawnBounds(doc);
  if (!drawn) {
    throw SvgError("the drawing draws nothing");
  }
  // The tighter side decides. By default 632 by 452 is left inside the margins, so a drawing of 60
  // by 50 gets the smaller of 10.53 and 9.04.
  double scale = std::min((target.width - 2 * target.margin) / drawn->w,
                          (target.height - 2 * target.margin) / drawn->h);
  return {std::move(doc), *drawn, scale};
}

// Inks over every enclosed region the brush can't enter, as rows of pixels in user units,
// outlined a little so that no hairline of paper stays at their edges.
int fillPockets(SvgDocument& doc, const FitTarget& target, const ViewBox& box, double scale) {
  InkMask mask = renderInk(doc, static_cast<int>(target.width), static_cast<int>(target.height));
  std::string d;
  int filled = 0;
  for (const auto& region : enclosedRegions(mask, inkBox(mask))) {
    if (region.largestSquare >= target.brushSide) {
      continue;
    }
    ++filled;
    std::vector<int> pixels = region.pixels;
    // Puts the pixels in reading order, so that neighbours in a row become consecutive indices.
    std::sort(pixels.begin(), pixels.end());
    for (std::size_t i = 0; i < pixels.size();) {
      std::size_t j = i + 1;
      // The remainder is 0 at a row's first pixel, which ends the run there instead of joining it
      // to the row above.
      while (j < pixels.size() && pixels[j] == pixels[j - 1] + 1 && pixels[j] % mask.width != 0) {
        ++j;
      }
      int x = pixels[i] % mask.width;
      int y = pixels[i] / mask.width;
      double run = static_cast<double>(j - i) / scale;
      // One closed rectangle per run, a pixel high: at scale 10, five pixels become 0.5 by 0.1
      // user units.
      for (const auto& [op, value] :
           {std::pair{'M', box.x + x / scale}, std::pair{' ', box.y + y / scale},
            std::pair{'h', run}, std::pair{'v', 1 / scale}, std::pair{'h', -run}}) {
        d += op;
        d += formatNumber(value);
      }
      d += 'z';
      i = j;
    }
  }
  if (filled > 0) {
    pugi::xml_node pockets = doc.root().append_child("path");
    setAttribute(pockets, "fill", "#000000");
    setAttribute(pockets, "stroke", "#000000");
    setAttribute(pockets, "stroke-width", formatNumber(2 / scale));
    setAttribute(pockets, "stroke-linejoin", "round");
    setAttribute(pockets, "d", d);
  }
  return filled;
}

}  // namespace

SvgDocument fitPicture(const SvgDocument& source, const FitTarget& target, Fit* fitOut) {
  // Thicker lines widen the drawing, which changes the scale, which changes how thick the lines
  // must be: a few rounds settle it.
  double thickening = (target.minThickening + target.maxThickening) / 2;
  Trial trial = tryThickening(source, target, thickening);
  for (int round = 0; round < 6; ++round) {
    // At scale 9 a line width of 26 needs 26 / (2 * 9), about 1.44; at scale 5 it would need 2.6
    // and is held to 2.25.
    double wanted = std::clamp(target.lineWidth / (kSourceLineWidth * trial.scale),
                               target.minThickening, target.maxThickening);
    // Leaves before thickening changes, so it still is the value trial was made with.
    if (std::abs(wanted - thickening) < 0.005) {
      break;
    }
    thickening = wanted;
    trial = tryThickening(source, target, thickening);
  }

  double w = target.width / trial.scale;
  double h = target.height / trial.scale;
  ViewBox box{trial.drawn.x + trial.drawn.w / 2 - w / 2, trial.drawn.y + trial.drawn.h / 2 - h / 2,
              w, h};
  pugi::xml_node root = trial.doc.root();
  setAttribute(root, "viewBox", formatViewBox(box));
  setAttribute(root, "width", formatNumber(target.width));
  setAttribute(root, "height", formatNumber(target.height));
  int pockets = fillPockets(trial.doc, target, box, trial.scale);
  if (fitOut != nullptr) {
    *fitOut = {box, thickening, trial.scale, pockets};
  }
  return std::move(trial.doc);
}

}  // namespace tools
