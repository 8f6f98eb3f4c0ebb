// How well a picture works as a colouring page, measured on its ink at the stage scale (one
// pixel a stage unit): within the ink's bounding box, the paper a flood fill from the box's
// edge cannot reach is enclosed, a region a child can colour inside the lines.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/asset_builders/ink_mask.h"

namespace tools {

struct PixelBox {
  int left = 0;
  int top = 0;
  int right = -1;  // inclusive; right < left when empty
  int bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

struct PixelPoint {
  int x = 0;
  int y = 0;
};

// Ink wider than a line: the ink covered by the discs wider than a line that fit inside it.
struct SolidShape {
  PixelBox box;
  int area = 0;
};

// One enclosed stretch of paper (4-connected).
struct EnclosedRegion {
  PixelBox box;
  int area = 0;
  int largestSquare = 0;    // side of the largest square of paper inside it
  std::vector<int> pixels;  // indices into the mask, row by row
};

struct PageFigures {
  PixelBox inkBox;
  double enclosedShare = 0;  // enclosed paper over all paper inside the ink box
  int bigRegions = 0;        // enclosed regions holding a square of the big side
  double lineWeight = 0;     // the median run of ink across a line
  double inkShare = 0;       // ink over the ink box
  int slivers = 0;           // enclosed paper too narrow for the brush: see below
  PixelBox worstSliver;      // the largest of them, when there is one
  std::vector<SolidShape>
      solidAreas;                    // ink wider than a line and larger than an eye, largest first
  std::vector<PixelPoint> openEnds;  // line ends that touch no other ink
};

// A solid area is ink wider than solidWidth line weights over more than an eye dot's area: a
// child can cover it, never colour it. An open end is a line that stops in the paper, further
// than a spur from the line it leaves and not in a dot: the outline is open there.
//
// A sliver is enclosed paper the brush can't colour without going over the lines on both
// sides: a whole region too narrow for it, or a narrow stretch of a wider region that runs on
// further from where the brush can go than the corner where two lines meet does.
struct MeasureRules {
  int bigSide = 20;      // a region that counts as a real area to colour
  int brushSide = 24;    // the brush's width: it must fit in every enclosed region
  int sliverDepth = 48;  // paper beyond the brush's reach, deeper than this, is a sliver
  // The rest in line weights.
  double solidWidth = 1.5;
  double eyeDot = 2.25;     // across the largest dot the book draws: eyes, hubs, spots
  double endSpur = 1;       // a tip no further than this from a fork pokes past a line
  double knobWidth = 1.25;  // a line ending in ink this wide ends in a dot it touches
};

std::vector<EnclosedRegion> enclosedRegions(const InkMask& mask, const PixelBox& within);
PixelBox inkBox(const InkMask& mask);
// The typical width of the lines: for each ink pixel the shortest run of ink through it in
// four directions (the diagonals counted by their length), and the median over all ink.
double lineWeight(const InkMask& mask);
PageFigures measurePage(const InkMask& mask, const MeasureRules& rules = {});

}  // namespace tools
