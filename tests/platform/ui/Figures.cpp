/*
 * Makes the figures that two drawing surfaces are compared on, writes them as text and draws them
 * on a raster image. A source hands out a fixed list of edge cases first and random shapes after
 * it, and Next gives both kinds their colours. Shapes and colours draw on one random generator, so
 * adding, dropping or reordering a single draw changes the figures that follow it for a given
 * seed. Strokes and rectangles share one struct, and an empty stroke list is what marks a
 * rectangle.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "ui/raster/Raster.h"

namespace figures {

namespace {

using ui::TPoint;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string PointText(TPoint p) { return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")"; }

// Prints the TColor number as it stands, padded to six hex digits: 0xFF gives "#0000FF". ColorOf
// in the GDI test brings pixel words into this same order, so the two can be read side by side.
std::string ColorText(ui::TColor c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(c));
  return text;
}

// The list must hold at least one stroke, or IsRectangle takes the figure for a rectangle, and
// each stroke at least one point, because Describe and the GDI test call front() on it.
TFigure Strokes(std::string kind, std::vector<std::vector<TPoint>> strokes) {
  TFigure figure;
  figure.Kind = std::move(kind);
  figure.Strokes = std::move(strokes);
  return figure;
}

TFigure LineFigure(TPoint from, TPoint to) { return Strokes("line", {{from, to}}); }

// The two strokes of a mark centred on (x, y): a 5 by 5 diagonal cross.
TFigure MarkFigure(std::int32_t x, std::int32_t y) {
  // A line leaves out its end point, so the arms run to +3 to cover five pixels: around (10,10)
  // the first goes from (8,8) to (13,13) and its last pixel is (12,12).
  return Strokes("mark", {{{x - 2, y - 2}, {x + 3, y + 3}}, {{x - 2, y + 2}, {x + 3, y - 3}}});
}

TFigure RectangleFigure(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  TFigure figure;
  figure.Kind = "rectangle";
  figure.Left = left;
  figure.Top = top;
  figure.Right = right;
  figure.Bottom = bottom;
  return figure;
}

// Figures every run draws, whatever the seed: the cases a random walk hits only by luck.
std::vector<TFigure> FixedFigures(std::int32_t width, std::int32_t height, std::int32_t reach) {
  std::vector<TFigure> fixed;
  const std::int32_t cx = width / 2, cy = height / 2;
  // Slopes with half-way ties (1/2, 1/4, 3/4 reach a half) and without, in all eight octants.
  for (const auto& [a, b] : {std::pair{4, 2}, {8, 2}, {8, 6}, {6, 3}, {5, 2}, {2, 2}, {7, 0}}) {
    // Bit 0 swaps the axes, bits 1 and 2 flip the signs. For (4,2), octant 3 swaps to (2,4) and
    // then negates the first, giving (-2,4).
    for (int octant = 0; octant < 8; ++octant) {
      std::int32_t p = a, q = b;
      if (octant & 1) std::swap(p, q);
      if (octant & 2) p = -p;
      if (octant & 4) q = -q;
      // Both directions are drawn, since the omitted end pixel changes sides and a tie may round
      // differently.
      fixed.push_back(LineFigure({cx, cy}, {cx + p, cy + q}));
      fixed.push_back(LineFigure({cx + p, cy + q}, {cx, cy}));
    }
  }
  // Along each edge and just outside it, both ways.
  for (const std::int32_t y : {-1, 0, height - 1, height}) {
    // The ends lie five pixels beyond the image, so the line has to be clipped at both; on rows -1
    // and height nothing of it may show.
    fixed.push_back(LineFigure({-5, y}, {width + 5, y}));
    fixed.push_back(LineFigure({width + 5, y}, {-5, y}));
  }
  for (const std::int32_t x : {-1, 0, width - 1, width}) {
    fixed.push_back(LineFigure({x, -5}, {x, height + 5}));
    fixed.push_back(LineFigure({x, height + 5}, {x, -5}));
  }
  // Corner to corner, and from as far as lines reach, across the image.
  fixed.push_back(LineFigure({0, 0}, {width, height}));
  fixed.push_back(LineFigure({width - 1, height - 1}, {-1, -1}));
  fixed.push_back(LineFigure({-reach, -reach}, {reach, reach}));
  // One row of change over 2 * reach columns: the step falls halfway, near column 0, so a small
  // error in clipping puts it in the wrong place.
  fixed.push_back(LineFigure({reach, cy}, {-reach, cy + 1}));
  fixed.push_back(LineFigure({cx, -reach}, {cx + 1, reach}));
  fixed.push_back(LineFigure({-reach, cy}, {reach, cy}));
  fixed.push_back(LineFigure({cx, cy}, {cx, cy}));
  // Marks inside, on each edge and corner, and just past them.
  for (const std::int32_t x : {-3, -2, 0, 2, cx, width - 3, width - 1, width + 2})
    for (const std::int32_t y : {-3, 0, 1, cy, height - 1, height + 2}) fixed.push_back(MarkFigure(x, y));
  // Rectangles of every shape, swapped corners and the extremes of 32 bits.
  const std::int32_t l = cx - 3, t = cy - 2;
  for (const auto& [w, h] :
       {std::pair{7, 5}, {1, 1}, {1, 4}, {4, 1}, {2, 2}, {3, 3}, {0, 4}, {4, 0}, {0, 0}}) {
    // Right and bottom are exclusive, so the 7 by 5 case covers columns cx - 3 to cx + 3. The next
    // two calls give the same area with both corners swapped, then with left and right only.
    fixed.push_back(RectangleFigure(l, t, l + w, t + h));
    fixed.push_back(RectangleFigure(l + w, t + h, l, t));
    fixed.push_back(RectangleFigure(l + w, t, l, t + h));
  }
  // Only the bottom right pixel of this one falls in the image, at (0,0); the next ends at -1 and
  // must leave the image untouched.
  fixed.push_back(RectangleFigure(-10, -10, 1, 1));
  fixed.push_back(RectangleFigure(-10, -10, 0, 0));
  fixed.push_back(RectangleFigure(width - 1, height - 1, width + 9, height + 9));
  fixed.push_back(RectangleFigure(0, 0, width, height));
  // The outline lies just outside on all four sides, so only the brush shows, where the rectangle
  // before it has its outline on the outermost pixels.
  fixed.push_back(RectangleFigure(-1, -1, width + 1, height + 1));
  // The width here is 2^32 - 1, which overflows a 32-bit subtraction.
  fixed.push_back(RectangleFigure(kMin, kMin, kMax, kMax));
  fixed.push_back(RectangleFigure(kMax, kMax, kMin, kMin));
  fixed.push_back(RectangleFigure(kMin, cy, kMax, cy + 1));
  fixed.push_back(RectangleFigure(cx, kMin, cx + 2, kMax));
  fixed.push_back(RectangleFigure(kMax, kMin, kMax, kMax));
  fixed.push_back(RectangleFigure(kMax - 1, kMax - 1, kMax, kMax));
  return fixed;
}

}  // namespace

std::string Describe(const TFigure& figure) {
  std::string text = figure.Kind;
  if (figure.IsRectangle()) {
    text += " (" + std::to_string(figure.Left) + "," + std::to_string(figure.Top) + "," +
            std::to_string(figure.Right) + "," + std::to_string(figure.Bottom) + "), brush " +
            ColorText(figure.Brush);
  } else {
    // A mark around (10,10) reads "mark (8,8) to (13,13), then (8,12) to (13,7)", followed by the
    // pen.
    for (std::size_t s = 0; s < figure.Strokes.size(); ++s) {
      const auto& stroke = figure.Strokes[s];
      text += s == 0 ? " " : ", then ";
      text += PointText(stroke.front());
      for (std::size_t i = 1; i < stroke.size(); ++i) text += " to " + PointText(stroke[i]);
    }
  }
  return text + ", pen " + ColorText(figure.Pen);
}

void DrawOn(ui::TRasterImage& image, const TFigure& figure) {
  if (figure.IsRectangle()) {
    image.Rectangle(figure.Left, figure.Top, figure.Right, figure.Bottom, figure.Pen, figure.Brush);
    return;
  }
  for (const auto& stroke : figure.Strokes)
    for (std::size_t i = 1; i < stroke.size(); ++i) image.Line(stroke[i - 1], stroke[i], figure.Pen);
}

// Width and height must be at least 1, as Coordinate draws from 0 to size - 1. The fixed shapes
// use no random numbers, so the seed changes their colours but not their form.
TFigureSource::TFigureSource(std::uint64_t seed, std::int32_t width, std::int32_t height,
                             std::int32_t lineReach)
    : FRandom(seed),
      FWidth(width),
      FHeight(height),
      FLineReach(lineReach),
      FFixed(FixedFigures(width, height, lineReach)) {}

TFigure TFigureSource::Next() {
  TFigure figure;
  if (FNextFixed < FFixed.size()) {
    figure = FFixed[FNextFixed++];
  } else {
    // Of ten values, 0 to 3 give a line, 4 a polyline, 5 and 6 a mark, 7 to 9 a rectangle.
    const std::int32_t kind = Between(0, 9);
    figure = kind < 4 ? Line() : kind < 5 ? Polyline() : kind < 7 ? Mark() : Rectangle();
  }
  // Both colours are drawn even for strokes, which use no brush, so each figure takes the same two
  // colour draws.
  figure.Pen = Color();
  figure.Brush = Color();
  return figure;
}

// Both bounds are included and low must not exceed high. They are 64-bit, but the result is cut to
// 32, so they must fit that range.
std::int32_t TFigureSource::Between(std::int64_t low, std::int64_t high) {
  return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(low, high)(FRandom));
}

ui::TColor TFigureSource::Color() { return static_cast<ui::TColor>(Between(0, 0xFFFFFF)); }

// One coordinate along an axis of `size` pixels: inside, on the edges, just outside, near, far
// (up to `reach` away) or at the reach itself.
std::int32_t TFigureSource::Coordinate(std::int32_t size, std::int32_t reach) {
  // Only the last two cases look at `reach`; for the others to stay within it, it must be at least
  // size + 1000.
  switch (Between(0, 9)) {
    case 0:
    case 1:
    case 2: return Between(0, size - 1);
    case 3: return Between(0, 1) ? 0 : size - 1;
    case 4: {
      const std::int32_t side = Between(0, 3);
      // Sides 0 and 1 give -1 and -2, sides 2 and 3 give size and size + 1.
      return side < 2 ? -1 - side : size + side - 2;
    }
    case 5:
    case 6: return Between(-16, size + 16);
    case 7: return Between(-1000, size + 1000);
    case 8: return Between(-std::int64_t{reach}, reach);
    default: return Between(0, 1) ? -reach : reach;
  }
}

TPoint TFigureSource::LinePoint() {
  // Braces evaluate left to right, so X is always drawn before Y.
  return {Coordinate(FWidth, FLineReach), Coordinate(FHeight, FLineReach)};
}

// Independent ends, a short line, or one through a pixel of the image from far on both sides.
TFigure TFigureSource::Line() {
  // Drawn before the choice, although the line through a pixel doesn't use it; moving it would
  // change the figures of a seed.
  const TPoint from = LinePoint();
  switch (Between(0, 3)) {
    case 0: {
      const auto near = [&](std::int32_t v) {
        // A start at the reach itself plus 9 would leave the allowed range, hence the clamp.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{v} + Between(-9, 9),
                                                                  -std::int64_t{FLineReach}, FLineReach));
      };
      return LineFigure(from, {near(from.X), near(from.Y)});
    }
    case 1: {
      const TPoint through{Between(0, FWidth - 1), Between(0, FHeight - 1)};
      const TPoint far{Between(-std::int64_t{FLineReach}, FLineReach),
                       Between(-std::int64_t{FLineReach}, FLineReach)};
      // Reflects the far end in the chosen pixel: 10 and -1000 give 1020. When the clamp cuts the
      // result, the line may miss that pixel.
      const auto mirror = [&](std::int32_t p, std::int32_t f) {
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(2 * std::int64_t{p} - f, -std::int64_t{FLineReach}, FLineReach));
      };
      return LineFigure(far, {mirror(through.X, far.X), mirror(through.Y, far.Y)});
    }
    default: return LineFigure(from, LinePoint());
  }
}

TFigure TFigureSource::Polyline() {
  std::vector<TPoint> points{LinePoint()};
  for (std::int32_t i = Between(2, 4); i > 0; --i) points.push_back(LinePoint());
  return Strokes("polyline", {points});
}

TFigure TFigureSource::Mark() {
  // The arms extend up to 3 past the centre, so the centre stays that much inside the reach.
  const std::int32_t reach = FLineReach - 3;
  return MarkFigure(Coordinate(FWidth, reach), Coordinate(FHeight, reach));
}

// Corners anywhere in 32 bits, or a figure of a chosen small size (1 by 1, one row, one
// column, empty), its corners in either order.
TFigure TFigureSource::Rectangle() {
  // Coordinate goes no lower than -kMax, one above kMin; kMin itself comes from the fixed figures.
  std::int32_t left = Coordinate(FWidth, kMax), top = Coordinate(FHeight, kMax);
  std::int32_t right, bottom;
  if (Between(0, 1)) {
    right = Coordinate(FWidth, kMax);
    bottom = Coordinate(FHeight, kMax);
  } else {
    const auto extent = [&] {
      const std::int32_t kind = Between(0, 5);
      // Size 0 comes up once in six, size 1 three times, and 2 to 12 twice.
      return kind < 2 ? kind : kind < 4 ? 1 : Between(2, 12);
    };
    // Leaves room for the largest extent, so the additions below can't overflow.
    left = std::clamp(left, kMin, kMax - 12);
    top = std::clamp(top, kMin, kMax - 12);
    right = left + extent();
    bottom = top + extent();
  }
  // The two swaps are independent, which yields all four corner orders; they must follow the
  // additions, which count from the left and top.
  if (Between(0, 1)) std::swap(left, right);
  if (Between(0, 1)) std::swap(top, bottom);
  return RectangleFigure(left, top, right, bottom);
}

}  // namespace figures
