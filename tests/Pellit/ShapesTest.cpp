/*
 * Checks marks and squares by what they draw, which interfaces they answer, and how their
 * reference counts and lifetimes behave. Drawing tests paint on a small canvas and compare it with
 * a function that gives the expected colour at a point; such functions are layered, so a square's
 * expectation can lie over a cross or the plain background. Other tests reach one object through
 * several interface entries and check that they share its state. The fixture counts live objects
 * before and after a test, so a reference that is never released fails it.
 */
#include "Pellit/Shapes.h"

#include <gtest/gtest.h>

#include "ui/testing/Expectations.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "runtime/Casts.h"
#include "runtime/Counted.h"
#include "runtime/Exceptions.h"
#include "ui/Canvas.h"

namespace {

using pellit::IColored;
using pellit::IDrawable;
using pellit::IMovable;
using pellit::ISizeable;
using pellit::TMark;
using pellit::TSquare;
using runtime::Counted;
using runtime::IUnknown;
using runtime::TInterfacedObject;
using ui::TCanvas;
using ui::TColor;
using ui::TPoint;

using Pixels = std::set<std::pair<std::int32_t, std::int32_t>>;

// Columns and rows run from 0 to 272, so a mark centred on (272, 272) still shows its centre.
constexpr std::int32_t kSide = 273;  // the drawing window's paint area
constexpr TColor kBackground = ui::clWhite;
constexpr TColor kBrush = ui::clBtnFace;  // the paint box's brush
constexpr TColor kOutline = ui::clBlack;
constexpr TColor kMarkColor = ui::clBlue;

using ui::testing::ImageIs;

// Columns left..right-1 and rows top..bottom-1.
struct Box {
  // The right and bottom bounds are exclusive: {10, 20, 60, 60} is 50 wide and 40 high. Equal
  // bounds make an empty box that contains no point.
  std::int32_t left, top, right, bottom;
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  // Meaningful only for a point that Contains accepts, because it tests each edge as an endless
  // line: with left at 10, the point (10, 500) would count as well.
  bool OnEdge(std::int32_t x, std::int32_t y) const {
    return x == left || x == right - 1 || y == top || y == bottom - 1;
  }
};

// What a square drawn over `under` shows: its outline, and the brush hiding everything inside.
std::function<TColor(std::int32_t, std::int32_t)> SquareOver(
    Box box, TColor outline, const std::function<TColor(std::int32_t, std::int32_t)>& under) {
  // Everything is captured by copy, including the function beneath, so the result can outlive the
  // arguments and serve as the lower layer of another expectation.
  return [=](std::int32_t x, std::int32_t y) {
    if (!box.Contains(x, y)) return under(x, y);
    return box.OnEdge(x, y) ? outline : kBrush;
  };
}

TColor Background(std::int32_t, std::int32_t) { return kBackground; }

// The cross of a mark centred on c: (c.X + k, c.Y + k) and (c.X + k, c.Y - k) for k in -2..2.
bool InCross(TPoint c, std::int32_t x, std::int32_t y) {
  // The differences are taken in 64 bits, so a far-off centre cannot overflow them. For centre
  // (100, 100), the point (98, 102) gives k = -2 and j = 2, which lies on the rising stroke.
  const std::int64_t k = std::int64_t{x} - c.X;
  const std::int64_t j = std::int64_t{y} - c.Y;
  return k >= -2 && k <= 2 && (j == k || j == -k);
}

// A white canvas of the paint area's size, its brush as the paint box leaves it. Each test
// must leave no shape alive.
class ShapesTest : public ::testing::Test {
 protected:
  // FillRect paints with the current brush, so the brush is white for the clearing and gets the
  // paint box's colour only afterwards. The two must differ, or a square's filled inside could not
  // be told from untouched canvas.
  ShapesTest() : canvas(kSide, kSide) {
    canvas.Brush.Color = kBackground;
    canvas.FillRect(0, 0, kSide, kSide);
    canvas.Brush.Color = kBrush;
  }
  // Runs after the test body, when its local references are gone.
  ~ShapesTest() override { EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), liveAtStart); }

  // Returns a counted reference, so in a chained call the shape stays held until the end of the
  // full expression. A shape that lacks the interface makes AssignAs raise, which fails the test
  // instead of giving an empty reference.
  template <class I>
  static Counted<I> As(const Counted<IUnknown>& shape) {
    Counted<I> wanted;
    runtime::AssignAs(wanted, shape);
    return wanted;
  }

  // Draws the way the paint handler does: a checked cast of the list's IUnknown to IDrawable.
  void Paint(const Counted<IUnknown>& shape) { As<IDrawable>(shape)->Draw(&canvas); }

  const std::int64_t liveAtStart = TInterfacedObject::LiveInstancesForTesting();
  TCanvas canvas;
};

// --- Drawing -----------------------------------------------------------------------------

struct MarkCase {
  const char* what;
  TPoint position;
  Pixels pixels;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MarkCase; otherwise failures would show the parameter as raw bytes.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class MarkDrawing : public ShapesTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkDrawing, TurnsExactlyItsPixelsToItsColour) {
  const MarkCase& c = GetParam();
  // The new mark starts with no references. The temporary made for Paint's parameter is its only
  // holder, so the mark is destroyed when this statement ends.
  Paint(runtime::Create<TMark>(c.position, kMarkColor));
  EXPECT_TRUE(ImageIs(canvas, [&](std::int32_t x, std::int32_t y) {
    return c.pixels.count({x, y}) ? kMarkColor : kBackground;
  }));
}

// The edge cases follow from the arms reaching two pixels from the centre. At x = -2 the right
// arms end in column 0, on rows 48 and 52; at x = -3 they end in column -1 and nothing shows.
INSTANTIATE_TEST_SUITE_P(Marks, MarkDrawing,
                         ::testing::Values(
                             // (103, 103) and (103, 97), where the strokes end, stay white
                             MarkCase{"Centre",
                                      {100, 100},
                                      {{98, 98},
                                       {99, 99},
                                       {100, 100},
                                       {101, 101},
                                       {102, 102},
                                       {98, 102},
                                       {99, 101},
                                       {101, 99},
                                       {102, 98}}},
                             MarkCase{"TopLeftCorner", {0, 0}, {{0, 0}, {1, 1}, {2, 2}}},
                             MarkCase{"BottomRightCorner", {272, 272}, {{270, 270}, {271, 271}, {272, 272}}},
                             MarkCase{"OnlyTheRightArmsShow", {-2, 50}, {{0, 48}, {0, 52}}},
                             MarkCase{"JustOffTheLeftEdge", {-3, 50}, {}},
                             MarkCase{"FarAway", {-1000000000, 1000000000}, {}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

struct SquareCase {
  const char* what;
  TPoint position;
  // Height comes before width, as in the constructor of TSquare. Both are plain integers, so
  // exchanged values would still compile.
  std::int32_t height, width;
  bool grow;  // once through ISizeable, as the Grow button does
  // Given before clipping, so it may reach outside the canvas, and after the growth if grow is
  // set.
  Box covered;
};

void PrintTo(const SquareCase& c, std::ostream* os) { *os << c.what; }

class SquareDrawing : public ShapesTest, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SquareDrawing, OutlinesItsRectangleAndFillsItWithTheBrush) {
  const SquareCase& c = GetParam();
  // Held in a named reference because the square is queried, painted and read in separate
  // statements.
  const Counted<IUnknown> square = runtime::Create<TSquare>(c.position, c.height, c.width, kOutline);
  if (c.grow) {
    Counted<ISizeable> sizeable;
    // An assertion rather than an expectation, because the next lines dereference the answer.
    ASSERT_EQ(runtime::Query(square, sizeable), runtime::S_OK);
    sizeable->SetWidth(sizeable->GetWidth() + 1);
    sizeable->SetHeight(sizeable->GetHeight() + 1);
  }
  Paint(square);
  EXPECT_TRUE(ImageIs(canvas, SquareOver(c.covered, kOutline, Background)));
  EXPECT_EQ(As<IMovable>(square)->GetPosition(), c.position) << "the top-left corner stays";
}

// The clipped square spans columns -10 to 39 and rows 250 to 289, so its left and bottom edges
// fall outside and only the top and right ones show. The huge one shows its left and top edges,
// with brush up to the canvas border. A width of zero must draw nothing at all, hence the empty
// box.
INSTANTIATE_TEST_SUITE_P(
    Squares, SquareDrawing,
    ::testing::Values(
        // outline on columns 10 and 59 and rows 20 and 59; column 60 and row 60 untouched
        SquareCase{"Height40Width50", {10, 20}, 40, 50, false, {10, 20, 60, 60}},
        SquareCase{"Grown", {10, 20}, 40, 50, true, {10, 20, 61, 61}},
        // the height comes first: 59 wide, 40 high
        SquareCase{"Height40Width59", {10, 20}, 40, 59, false, {10, 20, 69, 60}},
        SquareCase{"ClippedAtTheLeftAndBottom", {-10, 250}, 40, 50, false, {-10, 250, 40, 290}},
        SquareCase{
            "GrownFarBeyondTheArea", {5, 7}, 1000000000, 1000000000, false, {5, 7, 1000000005, 1000000007}},
        SquareCase{"NoWidth", {10, 20}, 40, 0, false, {0, 0, 0, 0}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(ShapesTest, DrawLeavesThePenInTheShapesColourAndTheBrushAlone) {
  const struct {
    const char* what;
    Counted<IUnknown> shape;
  } cases[] = {
      {"mark", runtime::Create<TMark>(TPoint{50, 50}, 0x123456)},
      {"square", runtime::Create<TSquare>(TPoint{50, 50}, 10, 10, 0x123456)},
  };
  for (const auto& c : cases) {
    // Reset for each shape, or the colour left by the mark would satisfy the pen check for the
    // square even if its Draw never set the pen.
    canvas.Pen.Color = ui::clRed;
    canvas.Brush.Color = ui::clBtnFace;
    Paint(c.shape);
    EXPECT_EQ(canvas.Pen.Color, 0x123456u) << c.what;
    EXPECT_EQ(canvas.Brush.Color, ui::clBtnFace) << c.what << ": the brush keeps even its unresolved name";
  }
}

TEST_F(ShapesTest, SetColorChangesOnlyThePenOfTheNextDraw) {
  const Counted<IUnknown> square = runtime::Create<TSquare>(TPoint{10, 20}, 40, 50, kOutline);
  const Counted<IUnknown> mark = runtime::Create<TMark>(TPoint{100, 100}, kMarkColor);
  const Box box{10, 20, 60, 60};
  // The mark covers columns 98 to 102 and the square ends at column 59, so they do not overlap and
  // their drawing order has no effect here.
  auto scene = [&](TColor squareColour, TColor markColour) {
    return SquareOver(box, squareColour, [=](std::int32_t x, std::int32_t y) {
      return InCross({100, 100}, x, y) ? markColour : kBackground;
    });
  };
  Paint(square);
  Paint(mark);

  // every byte set, so no part of a colour can go missing unseen
  constexpr TColor kNewSquareColour = 0xC06030;
  constexpr TColor kNewMarkColour = 0x30C0F0;
  As<IColored>(square)->SetColor(kNewSquareColour);
  As<IColored>(mark)->SetColor(kNewMarkColour);
  EXPECT_EQ(As<IColored>(square)->GetColor(), kNewSquareColour);
  EXPECT_EQ(As<IColored>(mark)->GetColor(), kNewMarkColour);
  EXPECT_TRUE(ImageIs(canvas, scene(kOutline, kMarkColor))) << "setting a colour draws nothing";

  // The canvas is not cleared first: the shapes have not moved, so the new strokes must cover the
  // old ones exactly, and any pixel left in an old colour fails the comparison.
  Paint(square);
  Paint(mark);
  EXPECT_TRUE(ImageIs(canvas, scene(kNewSquareColour, kNewMarkColour))) << "the inside keeps the brush";
}

TEST_F(ShapesTest, ALaterSquareHidesAnEarlierMarkAndALaterMarkStaysOnTop) {
  // The box covers 20 to 59 on both axes. The inner cross spans 28 to 32 and lies wholly within
  // it, while the outer one begins at column 98.
  const Box box{20, 20, 60, 60};
  const TPoint inside{30, 30};
  const TPoint outside{100, 30};
  Paint(runtime::Create<TMark>(inside, kMarkColor));
  Paint(runtime::Create<TMark>(outside, kMarkColor));
  Paint(runtime::Create<TSquare>(TPoint{20, 20}, 40, 40, kOutline));
  // The inner mark is left out of the lower layer on purpose: the square's fill must have wiped it
  // completely.
  const auto afterSquare = SquareOver(box, kOutline, [&](std::int32_t x, std::int32_t y) {
    return InCross(outside, x, y) ? kMarkColor : kBackground;
  });
  EXPECT_TRUE(ImageIs(canvas, afterSquare));

  Paint(runtime::Create<TMark>(inside, kMarkColor));
  EXPECT_TRUE(ImageIs(canvas, [&](std::int32_t x, std::int32_t y) {
    return InCross(inside, x, y) ? kMarkColor : afterSquare(x, y);
  }));
}

// --- Queries, bindings and counts --------------------------------------------------------

// A query for I through `shape` answers with `entry`, adds one to the count, and releasing the
// answer takes it off again.
template <class I>
void ExpectAnswer(const Counted<IUnknown>& shape, TInterfacedObject& object, I* entry, const char* name) {
  // Compared as a difference, so the check holds however many references the caller already has.
  const std::int32_t before = object.RefCount();
  {
    // The inner scope ends the answer's life before the last count is read.
    Counted<I> answer;
    EXPECT_EQ(runtime::Query(shape, answer), runtime::S_OK) << name;
    EXPECT_EQ(answer.Get(), entry) << name << ": the entry of the class's own declaration";
    EXPECT_EQ(object.RefCount(), before + 1) << name;
  }
  EXPECT_EQ(object.RefCount(), before) << name;
}

TEST_F(ShapesTest, ASquareAnswersFiveQueriesWithItsOwnEntries) {
  // The plain pointer holds no reference; it serves to read the count and the expected entries,
  // and is valid only while the counted reference below keeps the square alive.
  TSquare* object = runtime::Create<TSquare>(TPoint{10, 20}, 40, 50, kOutline);
  const Counted<IUnknown> square = object;
  ASSERT_EQ(object->RefCount(), 1);
  ExpectAnswer<IUnknown>(square, *object, runtime::ToInterface<IUnknown>(object), "IUnknown");
  // The entry is taken from TSquare itself, because the part inherited from TMark has an IDrawable
  // entry of its own at another address.
  ExpectAnswer<IDrawable>(square, *object, object->TSquare::Entry<IDrawable>(), "IDrawable");
  ExpectAnswer<ISizeable>(square, *object, object->TSquare::Entry<ISizeable>(), "ISizeable");
  ExpectAnswer<IMovable>(square, *object, object->TSquare::Entry<IMovable>(), "IMovable");
  ExpectAnswer<IColored>(square, *object, object->TSquare::Entry<IColored>(), "IColored");
}

TEST_F(ShapesTest, AMarkAnswersFourQueries) {
  TMark* object = runtime::Create<TMark>(TPoint{10, 20}, kMarkColor);
  const Counted<IUnknown> mark = object;
  ASSERT_EQ(object->RefCount(), 1);
  ExpectAnswer<IUnknown>(mark, *object, runtime::ToInterface<IUnknown>(object), "IUnknown");
  ExpectAnswer<IDrawable>(mark, *object, object->Entry<IDrawable>(), "IDrawable");
  ExpectAnswer<IMovable>(mark, *object, object->Entry<IMovable>(), "IMovable");
  ExpectAnswer<IColored>(mark, *object, object->Entry<IColored>(), "IColored");
}

TEST_F(ShapesTest, AMarkRefusesISizeableThroughEveryInterface) {
  TMark* object = runtime::Create<TMark>(TPoint{10, 20}, kMarkColor);
  const Counted<IUnknown> mark = object;
  // The same object is asked through four entries, since a refusal must not depend on the
  // interface that the caller happens to hold.
  IUnknown* const through[] = {mark.Get(), runtime::ToInterface<IDrawable>(object),
                               runtime::ToInterface<IMovable>(object),
                               runtime::ToInterface<IColored>(object)};
  for (IUnknown* source : through) {
    void* answer = static_cast<void*>(&answer);  // anything but nil, to see it cleared
    // A refusal has three parts: the error code, a cleared result and an unchanged count. A stale
    // pointer or an extra reference would mislead callers that release what they receive.
    EXPECT_EQ(source->QueryInterface(ISizeable::IID, &answer), static_cast<runtime::HRESULT>(0x80004002u));
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(object->RefCount(), 1);
  }
  Counted<ISizeable> sizeable;
  try {
    runtime::AssignAs(sizeable, mark);
    ADD_FAILURE() << "the checked cast must raise";
  } catch (const runtime::EIntfCastError& e) {
    EXPECT_EQ(e.Message(), "Interface not supported");
  }
  // The failed cast must leave the target empty and must not have kept a reference on the mark.
  EXPECT_FALSE(sizeable);
  EXPECT_EQ(object->RefCount(), 1);
}

// Each class that declares IDrawable binds it to its own Draw; the mark's binding, which a
// square still carries, is reached only by converting the object as a mark, never by a query.
TEST_F(ShapesTest, DrawReachesTheDrawingOfTheClassThatAnswersTheQuery) {
  TSquare* object = runtime::Create<TSquare>(TPoint{100, 100}, 20, 30, kOutline);
  const Counted<IUnknown> square = object;
  // Height 20 and width 30 from (100, 100) give the exclusive bounds 130 and 120.
  const Box box{100, 100, 130, 120};
  const auto cross = [](std::int32_t x, std::int32_t y) {
    return InCross({100, 100}, x, y) ? kOutline : kBackground;
  };

  // The static cast selects the mark's entry at compile time, without a query. The cross comes out
  // in the square's outline colour because both classes use the same colour field.
  Counted<IDrawable> asMark = static_cast<TMark*>(object);
  asMark->Draw(&canvas);
  EXPECT_TRUE(ImageIs(canvas, cross)) << "the mark's binding draws the cross";

  Counted<IDrawable> queried;
  // Although asked through the mark's entry, the query is answered by the object's actual class,
  // so another pointer comes back.
  ASSERT_EQ(runtime::Query(asMark, queried), runtime::S_OK);
  EXPECT_NE(queried.Get(), asMark.Get());
  queried->Draw(&canvas);
  // The square starts at the centre of the cross and hides (100, 100), (101, 101) and (102, 102);
  // the other six pixels lie left of it or above it and stay visible.
  EXPECT_TRUE(ImageIs(canvas, SquareOver(box, kOutline, cross))) << "a query finds the square's own";

  // Through the square's IMovable, as the window would hold it.
  canvas.Brush.Color = kBackground;
  // Wipes the cross and the square, so that the last comparison sees nothing but the final draw.
  canvas.FillRect(0, 0, kSide, kSide);
  canvas.Brush.Color = kBrush;
  const Counted<IMovable> movable = As<IMovable>(square);
  Counted<IDrawable> drawable;
  runtime::AssignAs(drawable, movable);
  drawable->Draw(&canvas);
  EXPECT_TRUE(ImageIs(canvas, SquareOver(box, kOutline, Background))) << "a rectangle, not a cross";
}

// A square's moving and colour bindings are the mark's methods: they act on the same fields
// that the square's drawing reads, through either class's entry.
TEST_F(ShapesTest, ASquareMovesAndColoursWithTheMarksMethods) {
  TSquare* object = runtime::Create<TSquare>(TPoint{10, 20}, 40, 50, kOutline);
  const Counted<IUnknown> square = object;
  const Counted<IMovable> own = As<IMovable>(square);
  const Counted<IMovable> marks = static_cast<TMark*>(object);
  // If both references were the same entry, the checks below would not show that two entries share
  // one object's fields.
  ASSERT_NE(own.Get(), marks.Get());

  // One step through each entry: right adds 1 to X and down adds 1 to Y, so (10, 20) becomes (11,
  // 21) for both.
  own->NudgeRight();
  marks->NudgeDown();
  EXPECT_EQ(own->GetPosition(), (TPoint{11, 21}));
  EXPECT_EQ(marks->GetPosition(), (TPoint{11, 21}));
  const Counted<IColored> colours = static_cast<TMark*>(object);
  colours->SetColor(ui::clRed);
  EXPECT_EQ(As<IColored>(square)->GetColor(), ui::clRed);

  Paint(square);
  // The size is unchanged, so the right and bottom bounds move by one along with the corner.
  EXPECT_TRUE(ImageIs(canvas, SquareOver({11, 21, 61, 61}, ui::clRed, Background)));
}

TEST_F(ShapesTest, ANudgeThroughOneReferenceIsSeenThroughAnother) {
  const Counted<IUnknown> shapes[] = {runtime::Create<TMark>(TPoint{5, 6}, kMarkColor),
                                      runtime::Create<TSquare>(TPoint{5, 6}, 10, 10, kOutline)};
  for (const Counted<IUnknown>& shape : shapes) {
    const Counted<IMovable> first = As<IMovable>(shape);
    Counted<IMovable> second;
    // The second reference is reached by way of IDrawable, so the two come from different queries
    // on one shape. Writing through either must be visible through the other.
    runtime::AssignAs(second, As<IDrawable>(shape));
    first->NudgeLeft();
    first->NudgeUp();
    EXPECT_EQ(second->GetPosition(), (TPoint{4, 5}));
    second->SetPosition({-7, 300});
    EXPECT_EQ(first->GetPosition(), (TPoint{-7, 300}));
  }
}

struct NudgeCase {
  const char* what;
  // Pointers to members of the interface dispatch virtually, so one table serves marks and squares
  // alike.
  void (IMovable::*nudge)();
  void (IMovable::*back)();
  TPoint after;  // from (0, 0)
};

TEST_F(ShapesTest, EachNudgeMovesOnePixelOnOneAxisAndItsOppositeUndoesIt) {
  const NudgeCase cases[] = {
      {"left", &IMovable::NudgeLeft, &IMovable::NudgeRight, {-1, 0}},  // below zero is fine
      {"right", &IMovable::NudgeRight, &IMovable::NudgeLeft, {1, 0}},
      {"up", &IMovable::NudgeUp, &IMovable::NudgeDown, {0, -1}},  // up is a smaller Y
      {"down", &IMovable::NudgeDown, &IMovable::NudgeUp, {0, 1}},
  };
  for (const NudgeCase& c : cases) {
    // Made anew for each case, so that every nudge starts from (0, 0) whatever the previous case
    // did.
    const Counted<IUnknown> shapes[] = {runtime::Create<TMark>(TPoint{0, 0}, kMarkColor),
                                        runtime::Create<TSquare>(TPoint{0, 0}, 10, 10, kOutline)};
    for (const Counted<IUnknown>& shape : shapes) {
      const Counted<IMovable> movable = As<IMovable>(shape);
      (movable.Get()->*c.nudge)();
      EXPECT_EQ(movable->GetPosition(), c.after) << c.what;
      (movable.Get()->*c.back)();
      EXPECT_EQ(movable->GetPosition(), (TPoint{0, 0})) << c.what << " and back";
    }
  }
}

TEST_F(ShapesTest, NudgesWrapAtTheLimitsOfThirtyTwoBits) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The temporary reference to the new square ends with this statement; the one returned by As
  // keeps the square alive from then on.
  const Counted<IMovable> movable =
      As<IMovable>(runtime::Create<TSquare>(TPoint{kMin, kMax}, kMax, kMax, kOutline));
  // One below the minimum wraps to the maximum, and one above the maximum wraps to the minimum.
  // Plain signed overflow would be undefined in C++, so the nudges need wrapping arithmetic.
  movable->NudgeLeft();
  movable->NudgeDown();
  EXPECT_EQ(movable->GetPosition(), (TPoint{kMax, kMin}));
  movable->NudgeRight();
  movable->NudgeUp();
  EXPECT_EQ(movable->GetPosition(), (TPoint{kMin, kMax}));
  // The right side is minimum plus maximum, which is -1, but the bottom is twice the maximum and
  // wraps to -2. No pixels are compared; the call just has to complete.
  As<IDrawable>(movable)->Draw(&canvas);  // corners wrap too; must not overflow
}

TEST_F(ShapesTest, SetPositionCopiesTheCallersPoint) {
  const Counted<IMovable> movable = As<IMovable>(runtime::Create<TMark>(TPoint{1, 2}, kMarkColor));
  TPoint point{40, 50};
  movable->SetPosition(point);
  // Changing the caller's variable afterwards must not move the mark.
  point = {7, 7};
  EXPECT_EQ(movable->GetPosition(), (TPoint{40, 50}));
}

TEST_F(ShapesTest, ConstructorsStoreTheirArgumentsHeightBeforeWidth) {
  // Height and width differ, so a constructor that exchanged them would fail the two size checks.
  const Counted<IUnknown> square = runtime::Create<TSquare>(TPoint{-3, 9}, 40, 59, 0x0A0B0C);
  EXPECT_EQ(As<IMovable>(square)->GetPosition(), (TPoint{-3, 9}));
  EXPECT_EQ(As<ISizeable>(square)->GetHeight(), 40);
  EXPECT_EQ(As<ISizeable>(square)->GetWidth(), 59);
  EXPECT_EQ(As<IColored>(square)->GetColor(), 0x0A0B0Cu);
  const Counted<IUnknown> mark = runtime::Create<TMark>(TPoint{8, -1}, ui::clBtnFace);
  EXPECT_EQ(As<IMovable>(mark)->GetPosition(), (TPoint{8, -1}));
  EXPECT_EQ(As<IColored>(mark)->GetColor(), ui::clBtnFace);
}

TEST_F(ShapesTest, ReleasingTheOnlyReferenceDestroysTheShapeSilently) {
  // Functions rather than ready objects, so that one shape exists at a time and the live count can
  // be compared with exactly one above the start.
  const std::function<TInterfacedObject*()> makers[] = {
      [] { return runtime::Create<TMark>(TPoint{1, 1}, kMarkColor); },
      [] { return runtime::Create<TSquare>(TPoint{1, 1}, 5, 5, kOutline); },
  };
  for (const auto& make : makers) {
    TInterfacedObject* object = make();
    EXPECT_EQ(object->RefCount(), 0) << "a new shape is held by no reference";
    Counted<IUnknown> only = object;
    EXPECT_EQ(object->RefCount(), 1);
    EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), liveAtStart + 1);

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Drops the last reference and so destroys the shape. From here on object dangles, and the
    // checks read only the captured output and the global count.
    only.Clear();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TInterfacedObject::LiveInstancesForTesting(), liveAtStart);
  }
}

}  // namespace
