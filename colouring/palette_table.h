// The 19 palette entries: 10 base colours, then 9 extra ones that unlock after five days.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace colouring {

// Base colours are armed on every page entered, extra ones only when the page is entered with the
// extras open.
enum class Set { base, extra };

// The names are views, so they must refer to text that outlives the entry, as the string literals
// below do.
struct PaletteEntry {
  std::string_view swatch;     // the placed control, "Red"
  std::string_view selection;  // its click handler, "ColorRed"
  // Key under which the press handler is armed and disarmed. It must differ between entries:
  // selecting a colour disarms the others' keys last and would otherwise disarm its own.
  std::string_view strokeStart;
  std::string_view strokeExtend;
  // Packed as 0xRRGGBB: 0xFF6600 is full red, 0x66 of green and no blue.
  std::uint32_t rgb;
  Set set;
};

// A row's position is the colour's index in the swatch and stroke slot arrays. With a row too few
// this would still compile and leave an entry with empty names; a row too many would not.
inline constexpr std::array<PaletteEntry, 19> kPalette{{
    {"Purple", "ColorPurple", "startDrawP", "drawLineP", 0x600060, Set::base},
    {"Blue", "ColorBlue", "startDraw", "drawLine", 0x003399, Set::base},
    {"Brown", "ColorBrown", "startDrawBr", "drawLineBr", 0x993300, Set::base},
    {"Violet", "ColorViolet", "startDrawV", "drawLineV", 0xCC0099, Set::base},
    {"Green", "ColorGreen", "startDrawG", "drawLineG", 0x00CC00, Set::base},
    {"Yellow", "ColorYellow", "startDrawY", "drawLineY", 0xFFFF00, Set::base},
    {"Orange", "ColorOrange", "startDrawO", "drawLineO", 0xFF6600, Set::base},
    {"Red", "ColorRed", "startDrawR", "drawLineR", 0xFF0000, Set::base},
    {"Black", "ColorBlack", "startDrawB", "drawLineB", 0x000000, Set::base},
    {"White", "ColorWhite", "startDrawW", "drawLineW", 0xFFFFFF, Set::base},
    {"Grey", "ColorGrey", "startDrawGrey", "drawLineGrey", 0xCCCCCC, Set::extra},
    {"Pink", "ColorPink", "startDrawPink", "drawLinePink", 0xFF99CC, Set::extra},
    {"LightBlue", "ColorLightBlue", "startDrawLightBlue", "drawLineLightBlue", 0x10CAFF,
     Set::extra},
    {"DarkGrey", "ColorDarkGrey", "startDrawDarkGrey", "drawLineDarkGrey", 0x666666, Set::extra},
    {"Gold", "ColorGold", "startDrawGold", "drawLineGold", 0xFFCC33, Set::extra},
    {"DarkGreen", "ColorDarkGreen", "startDrawDarkGreen", "drawLineDarkGreen", 0x009900,
     Set::extra},
    {"DarkBlue", "ColorDarkBlue", "startDrawDarkBlue", "drawLineDarkBlue", 0x0066FF, Set::extra},
    {"DarkRed", "ColorDarkRed", "startDrawDarkRed", "drawLineDarkRed", 0x990000, Set::extra},
    {"BrightYellow", "ColorBrightYellow", "startDrawBrightYellow", "drawLineBrightYellow", 0xF8FFB0,
     Set::extra},
}};

// The brush, one for all colours.
inline constexpr double kBrushWidth = 24;
// Below 1, so what lies beneath a stroke shows through it.
inline constexpr double kBrushOpacity = 0.8;

}  // namespace colouring
