/*
 * Draws lines, rectangles and fills on a small canvas and compares the image with colours the test
 * works out for itself. Most tests share a fixture that paints a background and then sets a
 * different pen and brush, so both stray and missing pixels show. Short lines are held against
 * pixel lists written by hand, while clipped, far and random ones are held against OnLine, which
 * recomputes the line in wide integers. The parameterised suites keep their cases in tables, with
 * CaseName turning each description into a test name. The closing tests cover colours, reads
 * outside the image, resizing and empty images.
 */
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include "ui/native/Realisation.h"
#include "ui/testing/Expectations.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::TCanvas;
using ui::TColor;
using ui::TPoint;

// The extremes make coordinate differences overflow 32 bits: from kMin to kMax is 4294967295,
// about twice what an int32_t holds.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using ui::testing::ImageIs;

// A parameterised case's name, from its description.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  // GoogleTest accepts only letters, digits and underscores in a case name and needs each name to
  // be unique within its suite. Everything else is dropped and the next word capitalised, so "tie
  // to the smaller row, rising" becomes TieToTheSmallerRowRising. Two descriptions that differ
  // only in punctuation or spacing would therefore collide.
  std::string name;
  bool startWord = true;
  for (const char* p = info.param.what; *p != '\0'; ++p) {
    // std::isalnum is undefined for negative values, which a plain char can hold.
    const auto c = static_cast<unsigned char>(*p);
    if (!std::isalnum(c)) {
      startWord = true;
      continue;
    }
    name += static_cast<char>(startWord ? std::toupper(c) : c);
    startWord = false;
  }
  return name;
}

// Colours that no operation produces by accident.
constexpr TColor kBackground = 0x403020;
// Red is the low byte of a TColor, so the pen is pure red and the brush pure green.
constexpr TColor kPen = 0x0000FF;
constexpr TColor kBrush = 0x00FF00;

// A small image, neither square nor even, so swapped axes or strides show.
class CanvasTest : public ::testing::Test {
 protected:
  static constexpr std::int32_t kWidth = 23;
  static constexpr std::int32_t kHeight = 17;

  CanvasTest() : canvas(kWidth, kHeight) {
    // The brush does two jobs here: it lays down the background first and only then takes the
    // colour the tests look for. Setting kBrush before the fill would leave an image in which
    // filled pixels cannot be told from untouched ones.
    canvas.Brush.Color = kBackground;
    canvas.FillRect(0, 0, kWidth, kHeight);
    canvas.Pen.Color = kPen;
    canvas.Brush.Color = kBrush;
  }

  ::testing::AssertionResult OnlyPenAt(const std::set<std::pair<std::int32_t, std::int32_t>>& pixels) {
    // An empty set demands an image that is background throughout. A pixel in the brush colour
    // fails as well, since only the pen and the background are ever expected.
    return ImageIs(canvas,
                   [&](std::int32_t x, std::int32_t y) { return pixels.count({x, y}) ? kPen : kBackground; });
  }

  TCanvas canvas;
};

using Pixels = std::set<std::pair<std::int32_t, std::int32_t>>;

// The line's definition, written independently of the canvas's clipping arithmetic: step t
// along the longer axis, the other coordinate t*d/n rounded to nearest, a tie to the smaller
// coordinate (toward the start when the other coordinate grows, away from it when it shrinks).
bool OnLine(TPoint from, TPoint to, std::int64_t x, std::int64_t y) {
  // Widened before subtracting, because the ends may be kMin and kMax.
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  // A line without length has no pixels, and leaving here also keeps n from being zero in the
  // division below.
  if (dx == 0 && dy == 0) return false;
  // At exactly 45 degrees both axes are equally long and x is taken; either choice gives the same
  // pixels there, as no step needs rounding.
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t dMajor = xMajor ? dx : dy;
  const std::int64_t dMinor = xMajor ? dy : dx;
  const std::int64_t n = dMajor < 0 ? -dMajor : dMajor;
  const std::int64_t d = dMinor < 0 ? -dMinor : dMinor;
  // Counts steps from the start in the direction of travel, so a leftward or upward line also
  // counts up from 0. Step n is the end point, which a line leaves out.
  const std::int64_t along = (xMajor ? x - from.X : y - from.Y) * (dMajor < 0 ? -1 : 1);
  if (along < 0 || along >= n) return false;
  // Both factors can come close to 2^32, so their product can exceed 64 signed bits.
  const __int128 product = static_cast<__int128>(along) * d;
  const std::int64_t quotient = static_cast<std::int64_t>(product / n);
  const std::int64_t remainder = static_cast<std::int64_t>(product % n);
  const bool tie = 2 * remainder == n;
  // From (5, 6) to (9, 5), n is 4 and d is 1. At step 2 the remainder is 2, a tie, and as the row
  // shrinks the offset becomes 1, which gives row 5. From (5, 5) to (9, 6) the same tie leaves the
  // offset at 0, and the row is again 5. Without the dMinor test the first line would stay on row
  // 6.
  const std::int64_t offset = quotient + (2 * remainder > n || (tie && dMinor < 0) ? 1 : 0);
  const std::int64_t minor = (xMajor ? from.Y : from.X) + (dMinor < 0 ? -offset : offset);
  return (xMajor ? y : x) == minor;
}

// --- Lines -------------------------------------------------------------------------------

struct LineCase {
  const char* what;
  TPoint from;
  TPoint to;
  // A set, so the order in which a case lists its pixels does not matter. The end point never
  // belongs in it unless the line really should paint it.
  Pixels pixels;
};

// GoogleTest finds this overload through the argument's type and prints the description on
// failure; without it the struct would appear as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

// CanvasTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CanvasLine : public CanvasTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CanvasLine, DrawsExactlyItsPixelsAndEndsAtTheEndPoint) {
  const LineCase& c = GetParam();
  canvas.MoveTo(c.from.X, c.from.Y);
  canvas.LineTo(c.to.X, c.to.Y);
  EXPECT_TRUE(OnlyPenAt(c.pixels)) << c.what;
  // The position reaches the end point even though that pixel is not painted, so a following line
  // starts exactly there.
  EXPECT_EQ(canvas.PenPos(), c.to) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasLine,
    ::testing::Values(
        LineCase{"right", {3, 4}, {8, 4}, {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        LineCase{"left", {8, 4}, {3, 4}, {{8, 4}, {7, 4}, {6, 4}, {5, 4}, {4, 4}}},
        LineCase{"down", {5, 2}, {5, 6}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        LineCase{"up", {5, 6}, {5, 2}, {{5, 6}, {5, 5}, {5, 4}, {5, 3}}},
        LineCase{"one pixel right: only the start", {3, 3}, {4, 3}, {{3, 3}}},
        LineCase{"one pixel up", {3, 3}, {3, 2}, {{3, 3}}},
        LineCase{"one pixel diagonal", {3, 3}, {2, 4}, {{3, 3}}},
        // a mark's two strokes at (10, 8)
        LineCase{"falling diagonal", {8, 6}, {13, 11}, {{8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 10}}},
        LineCase{"rising diagonal", {8, 10}, {13, 5}, {{8, 10}, {9, 9}, {10, 8}, {11, 7}, {12, 6}}},
        // t/4 is exactly 1/2 at t = 2: the smaller row is taken, whichever end the line starts at
        LineCase{"tie to the smaller row", {5, 5}, {9, 6}, {{5, 5}, {6, 5}, {7, 5}, {8, 6}}},
        LineCase{"the same line reversed", {9, 6}, {5, 5}, {{9, 6}, {8, 6}, {7, 5}, {6, 5}}},
        LineCase{"tie to the smaller row, rising", {5, 6}, {9, 5}, {{5, 6}, {6, 6}, {7, 5}, {8, 5}}},
        LineCase{"tie to the smaller column", {5, 5}, {6, 9}, {{5, 5}, {5, 6}, {5, 7}, {6, 8}}},
        LineCase{"tie to the smaller column, leftward", {6, 5}, {5, 9}, {{6, 5}, {6, 6}, {5, 7}, {5, 8}}}),
    CaseName<LineCase>);

// One line drawn in each of the eight octants around a centre: the pixels are the base
// offsets mirrored and swapped the same way as the line. A tie goes to the smaller coordinate,
// so where the mirrored minor coordinate shrinks, ties take the other side of the base.
struct OctantBase {
  const char* what;
  std::int32_t a, b;  // the line's offset, 0 < b < a
  std::vector<std::pair<std::int32_t, std::int32_t>> offsets;
  // Defaults to a copy of offsets, so a slope without ties lists its pixels once. This relies on
  // offsets being declared first, since members are initialised in declaration order.
  std::vector<std::pair<std::int32_t, std::int32_t>> offsetsWhereMinorShrinks = offsets;
};

void PrintTo(const OctantBase& c, std::ostream* os) { *os << c.what; }

class CanvasOctants : public CanvasTest, public ::testing::WithParamInterface<OctantBase> {};

TEST_P(CanvasOctants, EveryOctantMirrorsTheSamePixels) {
  const OctantBase& base = GetParam();
  // Near the middle of the image, so the longest base, 7, fits in each direction: rows run from 1
  // to 15 of 0 to 16, and nothing is clipped.
  const TPoint centre{11, 8};
  for (int octant = 0; octant < 8; ++octant) {
    // The three bits of octant choose the swap of axes, the sign of x and the sign of y. Octant 3
    // swaps and negates x, so the offset (5, 2) becomes (2, 5) and then the point (11 - 2, 8 + 5),
    // which is (9, 13).
    const bool swap = octant & 1;
    const int sx = octant & 2 ? -1 : 1;
    const int sy = octant & 4 ? -1 : 1;
    auto map = [&](std::int32_t p, std::int32_t q) {
      if (swap) std::swap(p, q);
      return std::pair{centre.X + sx * p, centre.Y + sy * q};
    };
    // After a swap the shorter axis is x, so the sign of x decides which way ties fall; otherwise
    // the sign of y does.
    const bool minorShrinks = swap ? sx < 0 : sy < 0;
    Pixels want;
    for (auto [p, q] : minorShrinks ? base.offsetsWhereMinorShrinks : base.offsets) want.insert(map(p, q));
    const auto [toX, toY] = map(base.a, base.b);

    // Wipes the previous octant's line, which would otherwise count as stray pen pixels.
    canvas.Brush.Color = kBackground;
    canvas.FillRect(0, 0, kWidth, kHeight);
    canvas.MoveTo(centre.X, centre.Y);
    canvas.LineTo(toX, toY);
    EXPECT_TRUE(OnlyPenAt(want)) << base.what << ", octant " << octant;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Octants, CanvasOctants,
    ::testing::Values(
        // 2t/5 never ends in a half
        OctantBase{"slope 2/5", 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        // t/2 ends in a half at t = 1 and 3, rounded to the smaller coordinate
        OctantBase{
            "slope 1/2 with ties", 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        OctantBase{"long shallow", 7, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}}}),
    CaseName<OctantBase>);

// A line leaves out its end point, so when start and end coincide not even that one pixel is
// drawn.
TEST_F(CanvasTest, LineToTheCurrentPositionDrawsNothing) {
  canvas.MoveTo(6, 7);
  canvas.LineTo(6, 7);
  EXPECT_TRUE(OnlyPenAt({}));
  EXPECT_EQ(canvas.PenPos(), (TPoint{6, 7}));
}

TEST_F(CanvasTest, MoveToOnlyMovesTheCurrentPosition) {
  // The position is kept as given, not pulled inside the image.
  canvas.MoveTo(-5, 1000);
  EXPECT_EQ(canvas.PenPos(), (TPoint{-5, 1000}));
  canvas.MoveTo(4, 4);
  EXPECT_TRUE(OnlyPenAt({}));
}

// Each line leaves its last pixel to the next: the first stops at (9, 2) and the second begins at
// (10, 2). The fourth stops at (2, 3), because the first has already painted (2, 2), so the
// outline closes without a gap.
TEST_F(CanvasTest, ConsecutiveLinesJoinWithEachCornerDrawnOnce) {
  canvas.MoveTo(2, 2);
  canvas.LineTo(10, 2);
  canvas.LineTo(10, 8);
  canvas.LineTo(2, 8);
  canvas.LineTo(2, 2);
  EXPECT_TRUE(ImageIs(canvas, [](std::int32_t x, std::int32_t y) {
    const bool inBox = x >= 2 && x <= 10 && y >= 2 && y <= 8;
    const bool onEdge = x == 2 || x == 10 || y == 2 || y == 8;
    return inBox && onEdge ? kPen : kBackground;
  }));
}

// Lines that leave the image, checked against the line's definition on every pixel.
struct ClipCase {
  const char* what;
  TPoint from;
  TPoint to;
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.what; }

class CanvasClippedLine : public CanvasTest, public ::testing::WithParamInterface<ClipCase> {};

// Clipping may only hide pixels, not move them. A canvas that cut the line at the border and
// restarted the rounding from there would follow a slightly different slope, and OnLine, which
// works from the original ends, would show the shift.
TEST_P(CanvasClippedLine, ShowsTheVisiblePartOfTheUnclippedLine) {
  const ClipCase& c = GetParam();
  canvas.MoveTo(c.from.X, c.from.Y);
  canvas.LineTo(c.to.X, c.to.Y);
  EXPECT_TRUE(ImageIs(canvas, [&](std::int32_t x, std::int32_t y) {
    return OnLine(c.from, c.to, x, y) ? kPen : kBackground;
  })) << c.what;
  // The unclipped end is kept, even one as far out as kMax.
  EXPECT_EQ(canvas.PenPos(), c.to) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Clipping, CanvasClippedLine,
    ::testing::Values(ClipCase{"out through the left edge", {5, 3}, {-7, 9}},
                      ClipCase{"in through the left edge", {-7, 9}, {5, 3}},
                      ClipCase{"out through the right edge", {18, 2}, {30, 12}},
                      ClipCase{"out through the top edge", {4, 5}, {9, -20}},
                      ClipCase{"out through the bottom edge", {20, 10}, {12, 40}},
                      ClipCase{"across the whole image, corner to corner", {-3, -3}, {30, 30}},
                      ClipCase{"through two edges, steep", {-2, -30}, {14, 40}},
                      ClipCase{"end point just outside the right edge", {0, 16}, {23, 0}},
                      ClipCase{"passes a corner outside", {-5, 3}, {3, -5}},
                      ClipCase{"wholly above", {-10, -1}, {40, -1}},
                      ClipCase{"wholly left, vertical", {-1, -10}, {-1, 40}},
                      ClipCase{"just below the last row", {-5, 17}, {30, 17}},
                      ClipCase{"just right of the last column", {23, -5}, {23, 30}},
                      ClipCase{"along the last row", {30, 16}, {-5, 16}},
                      ClipCase{"along the last column", {22, 30}, {22, -5}},
                      ClipCase{"horizontal across from far away", {-1000000000, 5}, {1000000000, 5}},
                      ClipCase{"vertical across from far away", {7, 1000000000}, {7, -1000000000}},
                      ClipCase{"nearly horizontal from far away", {-1000000000, 5}, {1000000000, 6}},
                      ClipCase{"nearly vertical from far away", {3, -1000000000}, {9, 1000000000}},
                      ClipCase{"the longest diagonal", {kMin, kMin}, {kMax, kMax}},
                      ClipCase{"the longest line, shallow", {kMin, 2}, {kMax, 11}},
                      ClipCase{"the longest line, steep and backwards", {20, kMax}, {1, kMin}},
                      ClipCase{"far away, missing the image", {kMin, kMin}, {kMax, kMin + 5}}),
    CaseName<ClipCase>);

// Around the reach past which the Windows canvas draws a line itself rather than through GDI:
// lines with an end at it, one short of it and one past it, shallow and steep, both ways. Each
// crosses the image, most with a tie where they enter it.
constexpr std::int32_t kReach = 1 << 26;

// In the first case the line is 2^27 steps long and x = 0 is step 2^26, exactly half way between
// rows 5 and 6, so row 5 must win. The pairs that end one short of the reach or one past it stay
// symmetrical about 0 and keep that tie, as do the reversed lines. A change of drawing method at
// the reach therefore cannot alter a pixel unnoticed.
INSTANTIATE_TEST_SUITE_P(
    FarReach, CanvasClippedLine,
    ::testing::Values(ClipCase{"shallow, ends at the reach", {-kReach, 5}, {kReach, 6}},
                      ClipCase{"shallow, ends at the reach, back", {kReach, 6}, {-kReach, 5}},
                      ClipCase{"shallow, ends inside the reach", {1 - kReach, 5}, {kReach - 1, 6}},
                      ClipCase{"shallow, ends inside the reach, back", {kReach - 1, 6}, {1 - kReach, 5}},
                      ClipCase{"shallow, ends past the reach", {-kReach - 1, 5}, {kReach + 1, 6}},
                      ClipCase{"shallow, ends past the reach, back", {kReach + 1, 6}, {-kReach - 1, 5}},
                      ClipCase{"steep, ends at the reach", {3, -kReach}, {4, kReach}},
                      ClipCase{"steep, ends at the reach, back", {4, kReach}, {3, -kReach}},
                      ClipCase{"steep, ends inside the reach", {3, 1 - kReach}, {4, kReach - 1}},
                      ClipCase{"steep, ends inside the reach, back", {4, kReach - 1}, {3, 1 - kReach}},
                      ClipCase{"steep, ends past the reach", {3, -kReach - 1}, {4, kReach + 1}},
                      ClipCase{"steep, ends past the reach, back", {4, kReach + 1}, {3, -kReach - 1}},
                      ClipCase{"one end at the reach", {kReach, 2}, {0, 14}},
                      ClipCase{"one end just past the reach", {kReach + 1, 2}, {0, 14}},
                      ClipCase{"one end just past the reach, steep and back", {21, 0}, {0, -kReach - 1}}),
    CaseName<ClipCase>);

TEST_F(CanvasTest, FarLineKeepsTheTieRuleWhereItCrossesTheImage) {
  // At x = 0 the exact line is at 5.5: the smaller row wins; from x = 1 on it is nearer 6.
  Pixels want{{0, 5}};
  for (std::int32_t x = 1; x < kWidth; ++x) want.insert({x, 6});
  canvas.MoveTo(-1000000000, 5);
  canvas.LineTo(1000000000, 6);
  EXPECT_TRUE(OnlyPenAt(want));
  canvas.Brush.Color = kBackground;
  canvas.FillRect(0, 0, kWidth, kHeight);
  // Going back, the row shrinks from 6, so the tie at x = 0 must now round away from the start to
  // land on 5 again.
  canvas.MoveTo(1000000000, 6);
  canvas.LineTo(-1000000000, 5);
  EXPECT_TRUE(OnlyPenAt(want)) << "reversed";
}

// Many lines with ends near and far, each against the definition on every pixel.
TEST_F(CanvasTest, RandomLinesMatchTheDefinition) {
  // A fixed seed repeats the same lines on each run with a given standard library. Another library
  // may map the generator's output to ranges differently and so draw other lines.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::int32_t> near(-12, 36);
  std::uniform_int_distribution<std::int32_t> far(kMin, kMax);
  for (int i = 0; i < 3000; ++i) {
    // Every third line takes the x of its start and the y of its end from the whole 32-bit range;
    // the rest stay within a margin around the image. The braces below evaluate from left to
    // right, which keeps the order of the draws defined.
    auto pick = [&] { return i % 3 == 2 ? far(random) : near(random); };
    const TPoint from{pick(), near(random)};
    const TPoint to{near(random), pick()};
    canvas.Brush.Color = kBackground;
    canvas.FillRect(0, 0, kWidth, kHeight);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    // Asserts rather than expects, so one broken rule does not report up to 3000 images.
    ASSERT_TRUE(ImageIs(
        canvas, [&](std::int32_t x, std::int32_t y) { return OnLine(from, to, x, y) ? kPen : kBackground; }))
        << "line (" << from.X << "," << from.Y << ") to (" << to.X << "," << to.Y << ")";
  }
}

// --- Rectangles --------------------------------------------------------------------------

struct Box {
  // Right and bottom are exclusive. A box passed to the canvas may have its sides swapped, but one
  // used as an expected area must be in order, because the pixel checks do not sort it.
  std::int32_t left, top, right, bottom;
};

struct RectangleCase {
  const char* what;
  Box drawn;
  Box covered;  // columns left..right-1 and rows top..bottom-1 of the figure; empty when none
};

void PrintTo(const RectangleCase& c, std::ostream* os) { *os << c.what; }

// The edges are those of the unclipped box, so a side outside the image leaves no outline at the
// border. For {-4, 3, 6, 8} the pixel (0, 5) is brush, because the left edge is column -4. In a
// box one column wide, left equals right - 1 and every pixel is pen. Passing the first test means
// right is greater than x, so right - 1 cannot overflow.
TColor RectanglePixel(const Box& b, std::int32_t x, std::int32_t y) {
  if (x < b.left || x >= b.right || y < b.top || y >= b.bottom) return kBackground;
  return x == b.left || x == b.right - 1 || y == b.top || y == b.bottom - 1 ? kPen : kBrush;
}

class CanvasRectangle : public CanvasTest, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(CanvasRectangle, OutlinesInThePenAndFillsWithTheBrush) {
  const RectangleCase& c = GetParam();
  canvas.Rectangle(c.drawn.left, c.drawn.top, c.drawn.right, c.drawn.bottom);
  EXPECT_TRUE(ImageIs(canvas, [&](std::int32_t x, std::int32_t y) {
    return RectanglePixel(c.covered, x, y);
  })) << c.what;
}

// Left equals right, so no pixel can lie inside it.
constexpr Box kNothing{0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Rectangles, CanvasRectangle,
    ::testing::Values(
        RectangleCase{"inside", {3, 2, 12, 9}, {3, 2, 12, 9}},
        RectangleCase{"one column: all outline", {5, 4, 6, 10}, {5, 4, 6, 10}},
        RectangleCase{"one row", {5, 4, 11, 5}, {5, 4, 11, 5}},
        RectangleCase{"one pixel: all outline", {5, 4, 6, 5}, {5, 4, 6, 5}},
        RectangleCase{"one pixel, swapped", {6, 5, 5, 4}, {5, 4, 6, 5}},
        RectangleCase{"one by two", {5, 4, 6, 6}, {5, 4, 6, 6}},
        RectangleCase{"two by one", {5, 4, 7, 5}, {5, 4, 7, 5}},
        RectangleCase{"two by two: no inside", {5, 4, 7, 6}, {5, 4, 7, 6}},
        RectangleCase{"three by three: one inside pixel", {5, 4, 8, 7}, {5, 4, 8, 7}},
        RectangleCase{"no column", {5, 4, 5, 10}, kNothing}, RectangleCase{"no row", {5, 4, 11, 4}, kNothing},
        RectangleCase{"corners swapped", {12, 9, 3, 2}, {3, 2, 12, 9}},
        RectangleCase{"left and right swapped", {12, 2, 3, 9}, {3, 2, 12, 9}},
        RectangleCase{"top and bottom swapped", {3, 9, 12, 2}, {3, 2, 12, 9}},
        RectangleCase{"the image's own border", {0, 0, 23, 17}, {0, 0, 23, 17}},
        RectangleCase{"clipped at the left", {-4, 3, 6, 8}, {-4, 3, 6, 8}},
        RectangleCase{"clipped at the right", {15, 3, 30, 8}, {15, 3, 30, 8}},
        RectangleCase{"clipped at the top", {3, -5, 9, 4}, {3, -5, 9, 4}},
        RectangleCase{"clipped at the bottom", {3, 10, 9, 40}, {3, 10, 9, 40}},
        RectangleCase{"ends one short of the image", {-10, -10, 0, 0}, kNothing},
        RectangleCase{"only its last corner shows", {-10, -10, 1, 1}, {-10, -10, 1, 1}},
        RectangleCase{"wholly right of the image", {23, 0, 40, 17}, kNothing},
        RectangleCase{"far beyond every edge: all inside",
                      {-1000000000, -1000000000, 1000000000, 1000000000},
                      {-1000000000, -1000000000, 1000000000, 1000000000}},
        RectangleCase{
            "far wide, one row high", {-1000000000, 6, 1000000000, 7}, {-1000000000, 6, 1000000000, 7}},
        RectangleCase{"the widest there is", {kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}},
        RectangleCase{"the widest, swapped", {kMax, kMax, kMin, kMin}, {kMin, kMin, kMax, kMax}},
        RectangleCase{"empty at the extremes", {kMax, kMin, kMax, kMax}, kNothing}),
    CaseName<RectangleCase>);

TEST_F(CanvasTest, RectangleNeitherUsesNorMovesTheCurrentPosition) {
  canvas.MoveTo(1, 1);
  canvas.Rectangle(5, 5, 9, 9);
  EXPECT_EQ(canvas.PenPos(), (TPoint{1, 1}));
  // This line makes the position visible in the image: it must start at (1, 1) and paint rows 1 to
  // 3, which it would not do if Rectangle had moved it.
  canvas.LineTo(1, 4);
  EXPECT_TRUE(ImageIs(canvas, [](std::int32_t x, std::int32_t y) {
    if (x == 1 && y >= 1 && y <= 3) return kPen;
    return RectanglePixel({5, 5, 9, 9}, x, y);
  }));
}

struct FillCase {
  const char* what;
  Box drawn;
  // May be cut to the image here, since a fill has no outline. In RectangleCase the same cut would
  // invent an edge along the border.
  Box covered;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.what; }

class CanvasFillRect : public CanvasTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CanvasFillRect, FillsWithTheBrushOnly) {
  const FillCase& c = GetParam();
  // Sets a known position, so the last check can tell whether FillRect moved it.
  canvas.MoveTo(2, 3);
  canvas.FillRect(c.drawn.left, c.drawn.top, c.drawn.right, c.drawn.bottom);
  const Box& b = c.covered;
  EXPECT_TRUE(ImageIs(canvas, [&](std::int32_t x, std::int32_t y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom ? kBrush : kBackground;
  })) << c.what;
  EXPECT_EQ(canvas.PenPos(), (TPoint{2, 3})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(FillRects, CanvasFillRect,
                         ::testing::Values(FillCase{"inside", {3, 2, 12, 9}, {3, 2, 12, 9}},
                                           FillCase{"one pixel", {4, 4, 5, 5}, {4, 4, 5, 5}},
                                           FillCase{"corners swapped", {12, 9, 3, 2}, {3, 2, 12, 9}},
                                           FillCase{"no column", {4, 4, 4, 9}, kNothing},
                                           FillCase{
                                               "clipped on every side", {-3, -3, 30, 30}, {0, 0, 23, 17}},
                                           FillCase{"wholly below", {0, 17, 23, 30}, kNothing},
                                           FillCase{"the widest", {kMin, kMin, kMax, kMax}, {0, 0, 23, 17}}),
                         CaseName<FillCase>);

// --- Colours and the image ---------------------------------------------------------------

TEST_F(CanvasTest, ColoursKeepRedInTheLowByte) {
  // The three bytes of 0x123456 all differ, so a swap of red and blue would read back as 0x563412.
  // The box from (7, 5) to (8, 6) is a single pixel, which lets its left neighbour catch a fill
  // that is too wide.
  for (const TColor color : {ui::clRed, ui::clBlue, ui::clLime, TColor{0x123456}, ui::clBlack}) {
    canvas.Brush.Color = color;
    canvas.FillRect(7, 5, 8, 6);
    EXPECT_EQ(canvas.Pixel(7, 5), color) << ui::testing::HexColor(color);
    EXPECT_EQ(canvas.Pixel(6, 5), kBackground) << "the neighbour keeps the background";
  }
}

TEST_F(CanvasTest, SystemColoursAreResolvedWhenDrawing) {
  canvas.Pen.Color = ui::clBtnShadow;
  canvas.Brush.Color = ui::clBtnFace;
  canvas.Rectangle(2, 2, 9, 9);
  const TColor shadow = ui::ColorToRGB(ui::clBtnShadow);
  const TColor face = ui::ColorToRGB(ui::clBtnFace);
  // If the two colours were equal, the checks below could not tell outline from inside.
  ASSERT_NE(shadow, face);
  EXPECT_EQ(canvas.Pixel(2, 2), shadow);
  EXPECT_EQ(canvas.Pixel(5, 5), face);
  EXPECT_EQ(canvas.Pen.Color, ui::clBtnShadow) << "the pen keeps the colour's name";
  EXPECT_EQ(canvas.Brush.Color, ui::clBtnFace);
}

// A plain value loses only its top byte; a system colour is the realisation's answer, here with no
// application its default scheme, in which a bevel's edges stand out from the face.
TEST(SystemColors, PlainValuesPassThroughAndSystemColoursComeFromTheRealisation) {
  EXPECT_EQ(ui::ColorToRGB(0x123456), 0x123456u);
  // The top byte 0x7F is dropped and the other three bytes stay as they are.
  EXPECT_EQ(ui::ColorToRGB(0x7F123456), 0x123456u);
  for (const TColor color :
       {ui::clWindow, ui::clWindowText, ui::clBtnFace, ui::clBtnShadow, ui::clBtnHighlight})
    EXPECT_EQ(ui::ColorToRGB(color), ui::native::Realisation().SystemColor(color) & 0xFFFFFF)
        << ui::testing::HexColor(color);
  EXPECT_NE(ui::ColorToRGB(ui::clBtnShadow), ui::ColorToRGB(ui::clBtnFace));
  EXPECT_NE(ui::ColorToRGB(ui::clBtnHighlight), ui::ColorToRGB(ui::clBtnShadow));
}

// All bits set cannot be mistaken for a 24-bit colour, not even white, which is 0xFFFFFF. The
// point (kWidth, 0) matters because an unchecked index in a row-by-row image would land on the
// next row instead of failing.
TEST_F(CanvasTest, PixelOutsideTheImageReadsAllBits) {
  const TPoint outside[] = {{-1, 0},           {0, -1},      {kWidth, 0}, {0, kHeight},
                            {kWidth, kHeight}, {kMin, kMin}, {kMax, 3},   {3, kMax}};
  for (const TPoint& p : outside) EXPECT_EQ(canvas.Pixel(p.X, p.Y), 0xFFFFFFFFu) << p.X << "," << p.Y;
  EXPECT_EQ(canvas.Pixel(kWidth - 1, kHeight - 1), kBackground);
}

TEST(CanvasSize, SetSizeGivesABlackImageOfThatSize) {
  TCanvas canvas(4, 3);
  canvas.Brush.Color = ui::clWhite;
  // Painted white first, so black afterwards shows that SetSize cleared the old content instead of
  // keeping it.
  canvas.FillRect(0, 0, 4, 3);
  canvas.SetSize(7, 2);
  EXPECT_EQ(canvas.Width(), 7);
  EXPECT_EQ(canvas.Height(), 2);
  EXPECT_TRUE(ImageIs(canvas, [](std::int32_t, std::int32_t) { return ui::clBlack; }));
  // The row length follows the new width.
  canvas.Pen.Color = ui::clWhite;
  canvas.MoveTo(0, 1);
  // The end point is left out, so reaching column 6, the last one, takes an end at 7. With the old
  // row length of 4 the white pixels would fall in the wrong places.
  canvas.LineTo(7, 1);
  EXPECT_TRUE(
      ImageIs(canvas, [](std::int32_t, std::int32_t y) { return y == 1 ? ui::clWhite : ui::clBlack; }));
}

TEST(CanvasSize, AnEmptyImageTakesEveryOperationAndShowsNothing) {
  const std::pair<std::int32_t, std::int32_t> sizes[] = {{0, 0}, {-3, 5}, {5, -3}, {0, 9}};
  for (const auto& [width, height] : sizes) {
    TCanvas canvas(width, height);
    // Only the product is checked, so a negative size may leave the other side as it was given,
    // provided that the area is zero.
    EXPECT_EQ(static_cast<std::int64_t>(canvas.Width()) * canvas.Height(), 0);
    canvas.MoveTo(-2, -2);
    canvas.LineTo(9, 7);
    canvas.Rectangle(-5, -5, 5, 5);
    canvas.FillRect(kMin, kMin, kMax, kMax);
    // The position still follows MoveTo and LineTo although there is nothing to paint on.
    EXPECT_EQ(canvas.PenPos(), (TPoint{9, 7}));
    EXPECT_EQ(canvas.Pixel(0, 0), 0xFFFFFFFFu);
  }
}

}  // namespace
