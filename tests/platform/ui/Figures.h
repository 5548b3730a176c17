#pragma once

// Figures for comparing two realisations of the drawing rules: what a canvas is asked to draw,
// and a seeded source of them, many aimed at the edge cases of clipping and rounding.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ui/Graphics.h"

namespace ui {
class TRasterImage;
}

namespace figures {

// Either a rectangle, or strokes: each moves to its first point and draws a line to each next.
struct TFigure {
  std::string Kind;  // "line", "polyline", "mark" or "rectangle"
  std::vector<std::vector<ui::TPoint>> Strokes;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  ui::TColor Pen = 0;
  ui::TColor Brush = 0;

  bool IsRectangle() const { return Strokes.empty(); }
  // A rectangle of one column and one row, whichever order its corners come in.
  bool IsSinglePixel() const {
    const auto extent = [](std::int32_t a, std::int32_t b) {
      return a > b ? std::int64_t{a} - b : std::int64_t{b} - a;
    };
    return IsRectangle() && extent(Left, Right) == 1 && extent(Top, Bottom) == 1;
  }
};

// "line (1,2) to (3,4), pen #RRGGBB" and the like: enough to draw the figure again.
std::string Describe(const TFigure& figure);

void DrawOn(ui::TRasterImage& image, const TFigure& figure);

// Lines and marks keep every coordinate within -reach..reach; rectangles use the whole 32-bit
// range. The same seed and size give the same figures.
class TFigureSource {
 public:
  TFigureSource(std::uint64_t seed, std::int32_t width, std::int32_t height, std::int32_t lineReach);

  // The fixed cases first (ties in every octant, the edges, the extremes), then random ones.
  TFigure Next();

 private:
  std::int32_t Coordinate(std::int32_t size, std::int32_t reach);
  ui::TPoint LinePoint();
  TFigure Line();
  TFigure Polyline();
  TFigure Mark();
  TFigure Rectangle();
  ui::TColor Color();
  std::int32_t Between(std::int64_t low, std::int64_t high);

  std::mt19937_64 FRandom;
  std::int32_t FWidth, FHeight, FLineReach;
  std::vector<TFigure> FFixed;
  std::size_t FNextFixed = 0;
};

}  // namespace figures
