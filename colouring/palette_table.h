// The 19 palette entries: 10 base colours, then 9 extra ones that unlock after five days.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace colouring {

enum class Set { base, extra };

struct PaletteEntry {
  std::string_view swatch;     // the placed control, "Red"
  std::string_view selection;  // its click handler, "ColorRed"
  std::string_view strokeStart;
  std::string_view strokeExtend;
  std::string_view slot;  // the stroke layer slot, "lineR"
  std::uint32_t rgb;
  Set set;
};

inline constexpr std::array<PaletteEntry, 19> kPalette{{
    {"Purple", "ColorPurple", "startDrawP", "drawLineP", "lineP", 0x600060, Set::base},
    {"Blue", "ColorBlue", "startDraw", "drawLine", "line", 0x003399, Set::base},
    {"Brown", "ColorBrown", "startDrawBr", "drawLineBr", "lineBr", 0x993300, Set::base},
    {"Violet", "ColorViolet", "startDrawV", "drawLineV", "lineV", 0xCC0099, Set::base},
    {"Green", "ColorGreen", "startDrawG", "drawLineG", "lineG", 0x00CC00, Set::base},
    {"Yellow", "ColorYellow", "startDrawY", "drawLineY", "lineY", 0xFFFF00, Set::base},
    {"Orange", "ColorOrange", "startDrawO", "drawLineO", "lineO", 0xFF6600, Set::base},
    {"Red", "ColorRed", "startDrawR", "drawLineR", "lineR", 0xFF0000, Set::base},
    {"Black", "ColorBlack", "startDrawB", "drawLineB", "lineB", 0x000000, Set::base},
    {"White", "ColorWhite", "startDrawW", "drawLineW", "lineW", 0xFFFFFF, Set::base},
    {"Grey", "ColorGrey", "startDrawGrey", "drawLineGrey", "lineGrey", 0xCCCCCC, Set::extra},
    {"Pink", "ColorPink", "startDrawPink", "drawLinePink", "linePink", 0xFF99CC, Set::extra},
    {"LightBlue", "ColorLightBlue", "startDrawLightBlue", "drawLineLightBlue", "lineLightBlue",
     0x10CAFF, Set::extra},
    {"DarkGrey", "ColorDarkGrey", "startDrawDarkGrey", "drawLineDarkGrey", "lineDarkGrey", 0x666666,
     Set::extra},
    {"Gold", "ColorGold", "startDrawGold", "drawLineGold", "lineGold", 0xFFCC33, Set::extra},
    {"DarkGreen", "ColorDarkGreen", "startDrawDarkGreen", "drawLineDarkGreen", "lineDarkGreen",
     0x009900, Set::extra},
    {"DarkBlue", "ColorDarkBlue", "startDrawDarkBlue", "drawLineDarkBlue", "lineDarkBlue", 0x0066FF,
     Set::extra},
    {"DarkRed", "ColorDarkRed", "startDrawDarkRed", "drawLineDarkRed", "lineDarkRed", 0x990000,
     Set::extra},
    {"BrightYellow", "ColorBrightYellow", "startDrawBrightYellow", "drawLineBrightYellow",
     "lineBrightYellow", 0xF8FFB0, Set::extra},
}};

// Start-up fills the slots in these orders (indices into kPalette).
inline constexpr std::array<std::size_t, 10> kBaseSlotOrder{1, 7, 9, 8, 5, 4, 6, 0, 2, 3};
inline constexpr std::array<std::size_t, 9> kExtraSlotOrder{10, 11, 12, 13, 14, 15, 16, 17, 18};

// The brush, one for all colours.
inline constexpr double kBrushWidth = 24;
inline constexpr double kBrushOpacity = 0.8;

}  // namespace colouring
