#pragma once

#include <cstdint>
#include <string>

namespace ui {

// A colour: red in the low byte, green in the next, blue in the third; 0 is black.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colours name an entry of the desktop's colour scheme; ColorToRGB resolves them.
inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;

// The plain red-green-blue value of a colour; a system colour takes the desktop's value.
TColor ColorToRGB(TColor color);

// A point in pixels, Y growing downwards.
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  std::int32_t Height = -11;  // negative: character height in pixels, without leading
  TColor Color = clWindowText;
  friend bool operator==(const TFont&, const TFont&) = default;
};

}  // namespace ui
