#include "tools/asset_builders/picture_fit.h"

#include <algorithm>
#include <cmath>

#include "tools/asset_builders/line_art.h"
#include "tools/asset_builders/raster_bounds.h"

namespace tools {
namespace {

struct Trial {
  SvgDocument doc;
  ViewBox drawn;
  double scale;
};

Trial tryThickening(const SvgDocument& source, const FitTarget& target, double thickening) {
  SvgDocument doc = source;
  makeLineArt(doc, thickening);
  auto drawn = drawnBounds(doc);
  if (!drawn) {
    throw SvgError("the drawing draws nothing");
  }
  double scale = std::min((target.width - 2 * target.margin) / drawn->w,
                          (target.height - 2 * target.margin) / drawn->h);
  return {std::move(doc), *drawn, scale};
}

}  // namespace

SvgDocument fitPicture(const SvgDocument& source, const FitTarget& target, Fit* fitOut) {
  // Thicker lines widen the drawing, which changes the scale, which changes how thick the lines
  // must be: a few rounds settle it.
  double thickening = (target.minThickening + target.maxThickening) / 2;
  Trial trial = tryThickening(source, target, thickening);
  for (int round = 0; round < 4; ++round) {
    double wanted = std::clamp(target.lineWidth / (kSourceLineWidth * trial.scale),
                               target.minThickening, target.maxThickening);
    if (std::abs(wanted - thickening) < 0.01) {
      break;
    }
    thickening = wanted;
    trial = tryThickening(source, target, thickening);
  }

  double w = target.width / trial.scale;
  double h = target.height / trial.scale;
  ViewBox box{trial.drawn.x + trial.drawn.w / 2 - w / 2, trial.drawn.y + trial.drawn.h / 2 - h / 2,
              w, h};
  SvgNode& root = trial.doc.root();
  root.set("viewBox", formatNumber(box.x) + " " + formatNumber(box.y) + " " + formatNumber(box.w) +
                          " " + formatNumber(box.h));
  root.set("width", formatNumber(target.width));
  root.set("height", formatNumber(target.height));
  if (fitOut != nullptr) {
    *fitOut = {box, thickening, trial.scale};
  }
  return std::move(trial.doc);
}

}  // namespace tools
