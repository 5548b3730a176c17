/*
 * Tests the drawing window from its buttons down to single pixels and reference counts. Most tests
 * add shapes by pressing buttons or through the test hook, then compare the list's contents with
 * expected facts and the grabbed paint box with an image built from those facts. The shapes'
 * places come from a generator whose state decides the sequence, so the order of presses fixes the
 * results. Probe entries that lack an interface, or record calls and counts, show how each pass
 * over the list treats its entries.
 */
#include <gtest/gtest.h>

#include "ui/testing/Expectations.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "PellitFixture.h"
#include "runtime/Exceptions.h"
#include "tests/platform/ui/ExpectTold.h"

namespace pellit {
namespace {

using runtime::Create;
using ui::testing::ClickWithMouse;
using ui::testing::ErrorBoxesDuring;
using ui::testing::Grab;
using ui::testing::TPixels;
using Shapes = std::vector<TShapeFacts>;
using Button = ui::TButton* TForm1::*;
using Handler = void (TForm1::*)(runtime::TObject*);

const TShapeFacts kFirstSquare = Square({50, 182}, 40, 40);
const TShapeFacts kFirstMark = Mark({16, 10});
// Both kinds of shape draw from one sequence, so a mark's place depends on what came before it:
// {16, 10} as the first shape, {144, 64} after one square.
const TShapeFacts kMarkAfterSquare = Mark({144, 64});
const TShapeFacts kThirdSquare = Square({95, 84}, 43, 46);

// Asked when needed: the desktop's colours are known only once the application has started.
ui::TColor Face() { return ui::ColorToRGB(ui::clBtnFace); }

// Works on its own copy and changes positions only; sizes and kinds stay, so the result can be
// compared directly with the list after nudges.
Shapes Moved(Shapes shapes, ui::TPoint by) {
  for (TShapeFacts& s : shapes) s.Position = {s.Position.X + by.X, s.Position.Y + by.Y};
  return shapes;
}

// --- Fresh runs --------------------------------------------------------------------------------

struct Run {
  const char* Name;
  // Buttons are named by member pointers, because this table is built before a window exists.
  std::vector<Button> Presses;
  Shapes Expected;
};
void PrintTo(const Run& c, std::ostream* os) { *os << c.Name; }

const Run kRuns[] = {
    {"SquareFirst", {&TForm1::btnNewSquare}, {kFirstSquare}},
    {"MarkFirst", {&TForm1::btnNewMark}, {kFirstMark}},
    {"SquareThenMark", {&TForm1::btnNewSquare, &TForm1::btnNewMark}, {kFirstSquare, kMarkAfterSquare}},
    {"SquareMarkSquare",
     {&TForm1::btnNewSquare, &TForm1::btnNewMark, &TForm1::btnNewSquare},
     {kFirstSquare, kMarkAfterSquare, kThirdSquare}},
};

class FreshRun : public PellitWindow, public ::testing::WithParamInterface<Run> {};

TEST_P(FreshRun, PressesMakeTheKnownShapesAndTheBoxShowsThem) {
  for (Button press : GetParam().Presses) {
    Click(press);
    EXPECT_TRUE(EachHeldOnlyByTheList());
  }
  EXPECT_EQ(ShapesNow(), GetParam().Expected);
  // Each shape is one counted object, so the live count must rise by exactly the number of shapes;
  // a larger rise means that a press left something else alive.
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(),
            liveBefore + static_cast<std::int64_t>(GetParam().Expected.size()));
  EXPECT_TRUE(SamePixels(Grab(*Form1->PaintBox1), ExpectedPaintBox(GetParam().Expected)));
}

INSTANTIATE_TEST_SUITE_P(Pellit, FreshRun, ::testing::ValuesIn(kRuns),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(PellitWindow, EveryNewShapeLiesWhollyInsideThePaintArea) {
  for (int i = 0; i < 150; ++i) {
    Form1->btnNewSquareClick(Form1->btnNewSquare);
    Form1->btnNewMarkClick(Form1->btnNewMark);
  }
  const Shapes shapes = ShapesNow();
  ASSERT_EQ(shapes.size(), 300u);
  for (const TShapeFacts& s : shapes) {
    SCOPED_TRACE(::testing::PrintToString(s));
    // The upper limits keep shapes inside the box, whose columns and rows run from 0 to 272: a
    // square at 209 with width 59 ends at column 267. A mark reaches two pixels to each side of
    // its position, so at 10 it starts at column 8.
    EXPECT_GE(s.Position.X, 10);
    EXPECT_LE(s.Position.X, 209);
    EXPECT_GE(s.Position.Y, 10);
    EXPECT_LE(s.Position.Y, 209);
    // Marks have no size of their own to check.
    if (!s.Square) continue;
    EXPECT_GE(s.Width, 40);
    EXPECT_LE(s.Width, 59);
    EXPECT_GE(s.Height, 40);
    EXPECT_LE(s.Height, 59);
  }
  EXPECT_TRUE(SamePixels(Grab(*Form1->PaintBox1), ExpectedPaintBox(shapes)));
}

// --- Buttons -----------------------------------------------------------------------------------

struct ButtonCase {
  const char* Name;
  Button Field;
  char Accelerator;
  const char* Caption;
  ui::TBounds Bounds;
  bool RepeatChangesNothing;  // a second press finds nothing left to do
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.Name; }

const ButtonCase kButtons[] = {
    {"btnNewSquare", &TForm1::btnNewSquare, 'S', "New &Square", {8, 8, 89, 25}, false},
    {"btnNewMark", &TForm1::btnNewMark, 'M', "New &Mark", {8, 40, 89, 25}, false},
    {"btnClear", &TForm1::btnClear, 'C', "&Clear", {8, 72, 89, 25}, true},
    {"btnNudgeLeft", &TForm1::btnNudgeLeft, 'L', "Nudge &Left", {8, 120, 89, 25}, false},
    {"btnNudgeRight", &TForm1::btnNudgeRight, 'R', "Nudge &Right", {8, 152, 89, 25}, false},
    {"btnNudgeUp", &TForm1::btnNudgeUp, 'U', "Nudge &Up", {8, 184, 89, 25}, false},
    {"btnNudgeDown", &TForm1::btnNudgeDown, 'D', "Nudge &Down", {8, 216, 89, 25}, false},
    {"btnGrow", &TForm1::btnGrow, 'G', "&Grow", {8, 264, 89, 25}, false},
};

class EachButton : public PellitWindow, public ::testing::WithParamInterface<ButtonCase> {
 protected:
  ui::TButton& Target() const { return *(Form1->*GetParam().Field); }
};

TEST_P(EachButton, RequestsOneRepaintThatComesLaterWithOrWithoutShapes) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "empty list" : "a square and a mark");
    if (round == 1) {
      Form1->btnNewSquareClick(nullptr);
      Form1->btnNewMarkClick(nullptr);
    }
    // Lets the paints already asked for happen first. Without this, the repaint requested by the
    // two presses above would be counted as the target's.
    const std::int64_t before = PaintsAfterEvents();
    Target().Click();
    // Click has returned but no events have been handled, so the count must not have moved yet.
    EXPECT_EQ(Form1->PaintBox1->PaintCountForTesting(), before) << "the handler painted instead of asking";
    EXPECT_EQ(PaintsAfterEvents(), before + 1);
    EXPECT_EQ(PaintsAfterEvents(), before + 1) << "the paint asked for another";
  }
}

// Records what three mouse presses do from a known start, then repeats the start and expects the
// same three states from the accelerator. Each press is compared separately, so one that acts
// twice, or late, is noticed.
TEST_P(EachButton, ItsAcceleratorActsAtOnceAndOncePerPressWhereverTheFocusIs) {
  const auto startOver = [] {
    Form1->btnClearClick(nullptr);
    // Clearing does not rewind the generator, so its state is set back by hand; otherwise the
    // second start would give other shapes than the first.
    RandomState = 0;
    Form1->btnNewSquareClick(nullptr);
    Form1->btnNewMarkClick(nullptr);
  };
  startOver();
  const Shapes seeded = ShapesNow();
  std::vector<Shapes> byMouse;
  for (int i = 0; i < 3; ++i) {
    ClickWithMouse(Target());
    byMouse.push_back(ShapesNow());
  }
  ASSERT_NE(byMouse[0], seeded) << "the case cannot tell a press from none";
  // A second Clear finds an empty list, so its states may be equal. For the other buttons each of
  // the first two presses must show a change, or a doubled press could go unseen.
  if (!GetParam().RepeatChangesNothing) {
    ASSERT_NE(byMouse[1], byMouse[0]);
  }

  startOver();
  // Three places for the focus: another button, the target itself, and Nudge Left. The first is
  // Grow, except when Grow is the target, where New Square takes its place.
  ui::TButton* const focusBefore[] = {Form1->btnGrow == &Target() ? Form1->btnNewSquare : Form1->btnGrow,
                                      &Target(), Form1->btnNudgeLeft};
  for (int i = 0; i < 3; ++i) {
    focusBefore[i]->SetFocus();
    // The table holds capital letters; the key is pressed as the small letter, as a user would
    // without Shift.
    ui::testing::PressAccelerator(*Form1, static_cast<char>(std::tolower(GetParam().Accelerator)));
    // No wait and no events in between: the press has acted when the key is released.
    EXPECT_EQ(ShapesNow(), byMouse[i])
        << "after press " << i + 1 << " with the focus on " << focusBefore[i]->Name();
  }
  EXPECT_TRUE(EachHeldOnlyByTheList());
}

INSTANTIATE_TEST_SUITE_P(Pellit, EachButton, ::testing::ValuesIn(kButtons),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(PellitWindow, SeveralRequestsBeforeAPaintGiveOnePaintOfTheLatestState) {
  const std::int64_t before = PaintsAfterEvents();
  Form1->btnNewSquareClick(nullptr);
  Form1->btnNewMarkClick(nullptr);
  Form1->btnNudgeLeftClick(nullptr);
  Form1->btnGrowClick(nullptr);
  EXPECT_EQ(Form1->PaintBox1->PaintCountForTesting(), before);
  EXPECT_EQ(PaintsAfterEvents(), before + 1);
  // One nudge left and one growth from the known start: the square goes from x 50 to 49 and from
  // 40 to 41 each way, the mark from x 144 to 143 with no change of size.
  const Shapes expected = {Square({49, 182}, 41, 41), Mark({143, 64})};
  EXPECT_EQ(ShapesNow(), expected);
  EXPECT_TRUE(SamePixels(Grab(*Form1->PaintBox1), ExpectedPaintBox(expected)));
}

// --- Nudges and Grow ---------------------------------------------------------------------------

TEST_F(PellitWindow, NudgesPastEveryEdgeClipTheShapesAndNudgingBackRestoresThem) {
  Click(&TForm1::btnNewSquare);
  Click(&TForm1::btnNewMark);
  Click(&TForm1::btnNewSquare);
  const Shapes start = ShapesNow();
  const TPixels startImage = Grab(*Form1->PaintBox1);
  ASSERT_TRUE(SamePixels(startImage, ExpectedPaintBox(start)));

  // One direction and its opposite. The press counts are multiples of ten, so the check made at
  // each tenth press also covers the last one.
  struct Trip {
    const char* Name;
    Button Away;
    Button Back;
    ui::TPoint Step;
    int Presses;  // far enough that every shape has left the box
  };
  // The counts come from the shapes' far sides. Going left, the mark at x 144 reaches column 146
  // and needs 147 presses to vanish; going down, its top row 62 needs 211 to pass row 272.
  const Trip trips[] = {
      {"left", &TForm1::btnNudgeLeft, &TForm1::btnNudgeRight, {-1, 0}, 150},
      {"right", &TForm1::btnNudgeRight, &TForm1::btnNudgeLeft, {1, 0}, 280},
      {"up", &TForm1::btnNudgeUp, &TForm1::btnNudgeDown, {0, -1}, 240},
      {"down", &TForm1::btnNudgeDown, &TForm1::btnNudgeUp, {0, 1}, 270},
  };
  for (const Trip& trip : trips) {
    SCOPED_TRACE(trip.Name);
    for (int p = 1; p <= trip.Presses; ++p) {
      (Form1->*trip.Away)->Click();
      // Grabbing and comparing the whole box is done at each tenth press only; the presses between
      // still have to add up to the position expected there.
      if (p % 10 != 0) continue;
      const Shapes now = ShapesNow();
      ASSERT_EQ(now, Moved(start, {trip.Step.X * p, trip.Step.Y * p}));
      ASSERT_TRUE(SamePixels(Grab(*Form1->PaintBox1), ExpectedPaintBox(now))) << "after " << p;
    }
    EXPECT_TRUE(SamePixels(Grab(*Form1->PaintBox1), ExpectedPaintBox({}))) << "a shape is still in the box";
    for (int p = 0; p < trip.Presses; ++p) (Form1->*trip.Back)->Click();
    // Positions are not held at the edge: they run on beyond the box, so the same number of
    // presses back gives the exact start.
    EXPECT_EQ(ShapesNow(), start);
    EXPECT_TRUE(SamePixels(Grab(*Form1->PaintBox1), startImage));
  }
  EXPECT_TRUE(EachHeldOnlyByTheList());
}

TEST_F(PellitWindow, GrowWidensAndHeightensEverySquareByOneAndLeavesMarksAlone) {
  Click(&TForm1::btnNewSquare);
  Click(&TForm1::btnNewMark);
  Click(&TForm1::btnNewSquare);
  Click(&TForm1::btnGrow, 2);
  // Two presses add two to each side: 40 by 40 becomes 42 by 42, and 43 by 46 becomes 45 by 48.
  // The top left corners do not move.
  const Shapes expected = {Square({50, 182}, 42, 42), kMarkAfterSquare, Square({95, 84}, 45, 48)};
  EXPECT_EQ(ShapesNow(), expected);
  EXPECT_TRUE(EachHeldOnlyByTheList());

  const TPixels box = Grab(*Form1->PaintBox1);
  EXPECT_TRUE(SamePixels(box, ExpectedPaintBox(expected)));
  // The first square now covers columns 50..91 and rows 182..223.
  EXPECT_EQ(box.At(50, 182), ui::clBlack);
  EXPECT_EQ(box.At(91, 200), ui::clBlack);
  EXPECT_EQ(box.At(92, 200), Face());
  EXPECT_EQ(box.At(70, 223), ui::clBlack);
  EXPECT_EQ(box.At(70, 224), Face());
  // One pixel in from the corner the box's colour shows: only the border of a square is black.
  EXPECT_EQ(box.At(51, 183), Face());
}

// Mixes entries that cannot be sized with two that record their calls. The others must be passed
// over without an error, and the recorded order shows that each probe's width is read and written
// before its height.
TEST_F(PellitWindow, GrowAsksEachEntryAndSizesOnlyThoseThatAnswerISizeable) {
  std::vector<std::string> calls;
  // Growing the largest 32-bit number by one wraps to -2147483648, and a height of -3 becomes -2:
  // the handler passes on what it computes without limiting it.
  constexpr std::int32_t kWidest = std::numeric_limits<std::int32_t>::max();
  Form1->AppendForTesting(Create<TBareEntry>());
  Form1->AppendForTesting(Create<TSizeableProbe>("A", 7, 5, calls));
  Form1->AppendForTesting(Create<TMovableOnly>(ui::TPoint{3, 4}));
  Form1->AppendForTesting(Create<TMark>(ui::TPoint{30, 40}, ui::clBlue));
  Form1->AppendForTesting(Create<TSizeableProbe>("B", kWidest, -3, calls));

  // Called directly: the list holds entries that cannot draw, so no paint may run meanwhile.
  EXPECT_NO_THROW(Form1->btnGrowClick(nullptr));
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "A GetWidth", "A SetWidth 8", "A GetHeight", "A SetHeight 6", "B GetWidth",
                       "B SetWidth -2147483648", "B GetHeight", "B SetHeight -2",  // no bound
                   }));
  EXPECT_EQ(ShapesNow()[3], Mark({30, 40}));
  EXPECT_TRUE(EachHeldOnlyByTheList());
  Form1->btnClearClick(nullptr);  // before the repaint that Grow asked for
}

struct WalkCase {
  const char* Name;
  Button Field;  // nullptr: the paint
  const char* Call;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.Name; }

const WalkCase kWalks[] = {
    {"Paint", nullptr, "Draw"},
    {"NudgeLeft", &TForm1::btnNudgeLeft, "NudgeLeft"},
    {"NudgeRight", &TForm1::btnNudgeRight, "NudgeRight"},
    {"NudgeUp", &TForm1::btnNudgeUp, "NudgeUp"},
    {"NudgeDown", &TForm1::btnNudgeDown, "NudgeDown"},
    {"Grow", &TForm1::btnGrow, "GetWidth"},
};

class EachWalk : public PellitWindow, public ::testing::WithParamInterface<WalkCase> {};

// While a pass runs, the list, the fetched entry and the interface got from it hold the shape;
// the next pass's fetch and cast have already released the previous shape.
TEST_P(EachWalk, HoldsOnePassOfReferencesAtATimeAndNoneAfterwards) {
  std::vector<std::string> log;
  // Each probe is given the one before it, so that it can report that one's count during its own
  // call; the first has none. The plain pointers hold no count: the list takes the first lasting
  // reference when the probes are appended.
  auto* a = Create<TCountProbe>("A", nullptr, log);
  auto* b = Create<TCountProbe>("B", a, log);
  auto* c = Create<TCountProbe>("C", b, log);
  for (TCountProbe* probe : {a, b, c}) Form1->AppendForTesting(probe);
  if (GetParam().Field == nullptr)
    Grab(*Form1->PaintBox1);
  else
    Click(GetParam().Field);
  const std::string call = GetParam().Call;
  // The 3 is the list, the fetched entry and the interface reference. A previous count of 1 is the
  // list alone; 2 or more would mean that the last pass was still holding its shape.
  EXPECT_EQ(log, (std::vector<std::string>{"A " + call + ": own 3", "B " + call + ": own 3, previous 1",
                                           "C " + call + ": own 3, previous 1"}));
  EXPECT_TRUE(EachHeldOnlyByTheList());
}

INSTANTIATE_TEST_SUITE_P(Pellit, EachWalk, ::testing::ValuesIn(kWalks),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// --- Clear and lifetimes -----------------------------------------------------------------------

TEST_F(PellitWindow, ClearDestroysEveryShapeInCreationOrderAndTheSequenceGoesOn) {
  // Each recorded mark notes its name and the live count at its destruction. The vector is
  // declared first and outside the window's list, so it is there to be written when Clear runs.
  std::vector<TRecordedMark::TDestruction> destroyed;
  Click(&TForm1::btnNewSquare);
  Form1->AppendForTesting(Create<TRecordedMark>("A", ui::TPoint{100, 100}, destroyed));
  Click(&TForm1::btnNewMark);
  Form1->AppendForTesting(Create<TRecordedMark>("B", ui::TPoint{120, 120}, destroyed));
  ASSERT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore + 4);
  ASSERT_TRUE(EachHeldOnlyByTheList());

  // The counts give the order of destruction. Of four shapes the first square goes, leaving three
  // when A is recorded, itself included; A and the second shape made by a button follow, so B
  // finds only itself.
  Click(&TForm1::btnClear);
  // A goes after the square before it and before the mark after it; B goes last.
  EXPECT_EQ(destroyed,
            (std::vector<TRecordedMark::TDestruction>{{"A", liveBefore + 3}, {"B", liveBefore + 1}}));
  EXPECT_TRUE(ShapesNow().empty());
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore);
  EXPECT_TRUE(SamePixels(Grab(*Form1->PaintBox1), ExpectedPaintBox({})));

  Click(&TForm1::btnNewSquare);
  // The square and the mark made before Clear used up the first draws, so this one is the third
  // shape of the sequence. A generator set back by Clear would give the first square at {50, 182}
  // again. The recorded marks had fixed places and drew nothing.
  EXPECT_EQ(ShapesNow(), Shapes{kThirdSquare}) << "clearing reset the generator";
}

TEST_F(PellitWindow, EveryShapeIsHeldOnlyByTheListBetweenEvents) {
  const Button presses[] = {&TForm1::btnNewSquare, &TForm1::btnNewMark,    &TForm1::btnNewSquare,
                            &TForm1::btnNudgeLeft, &TForm1::btnNudgeRight, &TForm1::btnNudgeUp,
                            &TForm1::btnNudgeDown, &TForm1::btnGrow,       &TForm1::btnNewMark};
  for (Button press : presses) {
    Click(press);
    EXPECT_TRUE(EachHeldOnlyByTheList()) << "after " << (Form1->*press)->Name();
    // Runs the repaint that the press asked for, so the counts are checked after the drawing pass
    // as well as after the handler.
    PaintsAfterEvents();
    EXPECT_TRUE(EachHeldOnlyByTheList()) << "after the paint that followed " << (Form1->*press)->Name();
  }
  // Of the nine presses, four make a shape: two squares and two marks. Nudging and growing change
  // the shapes in place and add none.
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore + 4);
}

TEST_F(PellitWindow, ClosingTheWindowDestroysTheShapesThatRemain) {
  Click(&TForm1::btnNewSquare);
  Click(&TForm1::btnNewMark);
  Click(&TForm1::btnNewSquare);
  ASSERT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore + 3);
  // Destroys the window inside the test, so the shapes still in the list must be released with the
  // form; the global pointer to the form becomes null as well.
  ui::TApplication::Instance().DestroyForms();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore);
}

// --- Painting ----------------------------------------------------------------------------------

TEST_F(PellitWindow, TheBoxShowsEachShapeByItsRulesLaterOnesOverEarlierOnes) {
  Form1->AppendForTesting(Create<TMark>(ui::TPoint{70, 70}, ui::clBlue));               // under the square
  Form1->AppendForTesting(Create<TSquare>(ui::TPoint{60, 60}, 30, 30, ui::clBlack));    // columns 60..89
  Form1->AppendForTesting(Create<TMark>(ui::TPoint{80, 80}, ui::clBlue));               // over the square
  Form1->AppendForTesting(Create<TMark>(ui::TPoint{0, 0}, ui::clBlue));                 // three pixels show
  Form1->AppendForTesting(Create<TSquare>(ui::TPoint{260, 250}, 40, 20, ui::clBlack));  // past two edges
  Form1->AppendForTesting(Create<TMark>(ui::TPoint{272, 136}, ui::clBlue));             // half shown
  const TPixels box = Grab(*Form1->PaintBox1);
  EXPECT_TRUE(SamePixels(box, ExpectedPaintBox(ShapesNow())));

  const ui::TColor blue = ui::clBlue;
  const ui::TColor black = ui::clBlack;
  // The mark at {70, 70} lies inside the later square, which covers columns and rows 60 to 89. A
  // square therefore fills its inside with the box's colour, and does not just draw a border over
  // what is there.
  EXPECT_EQ(box.At(70, 70), Face()) << "the square did not hide the earlier mark";
  EXPECT_EQ(box.At(68, 68), Face());
  EXPECT_EQ(box.At(80, 80), blue) << "the later mark is not on top";
  // A mark is two crossing diagonals reaching two pixels from its centre: {82, 78} is the end of
  // one arm, and {83, 83} is already outside.
  EXPECT_EQ(box.At(82, 78), blue);
  EXPECT_EQ(box.At(83, 83), Face());
  EXPECT_EQ(box.At(60, 60), black);
  EXPECT_EQ(box.At(89, 89), black);
  EXPECT_EQ(box.At(90, 89), Face());
  EXPECT_EQ(box.At(0, 0), blue);
  EXPECT_EQ(box.At(2, 2), blue);
  // The mark at the corner shows only the arm running down and right: {0, 0}, {1, 1} and {2, 2}.
  // Its neighbour {1, 0} is on neither diagonal.
  EXPECT_EQ(box.At(1, 0), Face());
  // The box ends at column and row 272. The square's left and top borders still show on that last
  // row and column, while {272, 272} lies in its inside.
  EXPECT_EQ(box.At(260, 272), black);
  EXPECT_EQ(box.At(272, 250), black);
  EXPECT_EQ(box.At(272, 272), Face());
  EXPECT_EQ(box.At(270, 134), blue);
  EXPECT_EQ(box.At(272, 136), blue);
  EXPECT_EQ(box.At(270, 138), blue);
}

TEST_F(PellitWindow, TheBevelFramesThePaintAreaWithAMarginOfEight) {
  Click(&TForm1::btnNewSquare);
  const TPixels w = ui::testing::GrabWindow(*Form1);
  const ui::TColor shadow = ui::ColorToRGB(ui::clBtnShadow);
  const ui::TColor light = ui::ColorToRGB(ui::clBtnHighlight);
  // If the desktop gave both edges one colour, the checks below could not tell a lowered frame
  // from a raised one.
  ASSERT_NE(shadow, light);
  // The last column and row are start plus size minus one: 408 across and 296 down for a frame of
  // 289 by 289.
  constexpr int left = 120, top = 8, right = 120 + 289 - 1, bottom = 8 + 289 - 1;
  // Leaves out the corner pixels, where a dark side meets a light one.
  for (int x = left + 1; x < right; ++x) {
    EXPECT_EQ(w.At(x, top), shadow) << x;
    EXPECT_EQ(w.At(x, bottom), light) << x;
  }
  for (int y = top + 1; y < bottom; ++y) {
    EXPECT_EQ(w.At(left, y), shadow) << y;
    EXPECT_EQ(w.At(right, y), light) << y;
  }
  // The margin between the frame and the box shows the window colour on every side.
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(w.At(left + i, 150), Face());
    EXPECT_EQ(w.At(right - i, 150), Face());
    EXPECT_EQ(w.At(250, top + i), Face());
    EXPECT_EQ(w.At(250, bottom - i), Face());
  }
  EXPECT_EQ(w.At(left - 1, 150), Face());
  EXPECT_EQ(w.At(right + 1, 150), Face());
  // The box's own corner and the square, in window coordinates.
  EXPECT_EQ(w.At(128 + 50, 16 + 182), ui::clBlack);
  EXPECT_EQ(w.At(128, 16), Face());
}

// --- Layout ------------------------------------------------------------------------------------

TEST_F(PellitWindow, LayoutMatchesTheStoredTable) {
  const auto& controls = Form1->Controls();
  // The bevel and the paint box come first in the control list, then the buttons in the order of
  // their table, which is why the loop below adds 2 to its index.
  ASSERT_EQ(controls.size(), 2 + std::size(kButtons));
  EXPECT_EQ(controls[0]->Name(), "Bevel1");
  EXPECT_EQ(controls[0].get(), Form1->Bevel1);
  EXPECT_EQ(Form1->Bevel1->BoundsRect(), (ui::TBounds{120, 8, 289, 289}));
  EXPECT_EQ(Form1->Bevel1->Shape, ui::TBevelShape::bsBox);
  EXPECT_EQ(Form1->Bevel1->Style, ui::TBevelStyle::bsLowered);
  EXPECT_EQ(controls[1]->Name(), "PaintBox1");
  EXPECT_EQ(controls[1].get(), Form1->PaintBox1);
  EXPECT_EQ(Form1->PaintBox1->BoundsRect(), (ui::TBounds{128, 16, 273, 273}));
  EXPECT_EQ(Form1->PaintBox1->Color, ui::clBtnFace);
  EXPECT_EQ(Form1->PaintBox1->Font, Form1->Properties().Font);

  std::vector<std::string> buttonNames;
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const ButtonCase& row = kButtons[i];
    SCOPED_TRACE(row.Name);
    const ui::TButton& button = *(Form1->*row.Field);
    EXPECT_EQ(controls[2 + i].get(), &button);
    EXPECT_EQ(button.Name(), row.Name);
    EXPECT_EQ(button.BoundsRect(), row.Bounds);
    EXPECT_EQ(ui::testing::ShownCaption(button), row.Caption);
    EXPECT_EQ(ui::testing::AcceleratorOf(button), row.Accelerator);
    buttonNames.push_back(row.Name);
  }
  EXPECT_EQ(ui::testing::FocusedName(*Form1), "btnNewSquare");
  // The bevel and the paint box must not appear here: they take no keyboard focus.
  EXPECT_EQ(ui::testing::TabOrder(*Form1), buttonNames) << "only the buttons, in the table's order";

  ui::testing::ExpectFixedDialog(*Form1, "Graphics Demo", 421, 307);
}

// --- Entries without the wanted interface ------------------------------------------------------

TEST_F(PellitWindow, AnEntryThatCannotDrawStopsThePaintThereAndTheProgramGoesOn) {
  Form1->AppendForTesting(Create<TSquare>(ui::TPoint{20, 20}, 30, 30, ui::clBlack));
  Form1->AppendForTesting(Create<TMovableOnly>(ui::TPoint{0, 0}));
  Form1->AppendForTesting(Create<TMark>(ui::TPoint{100, 100}, ui::clBlue));
  const Shapes before = ShapesNow();

  TPixels box;
  // The paint runs inside the grab, so its error has to be caught there. One box is expected,
  // since the pass stops at the first entry that fails and does not go on to report others.
  auto boxes = ErrorBoxesDuring([&] { box = Grab(*Form1->PaintBox1); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Interface not supported.");
  EXPECT_EQ(boxes[0].Title, ui::TApplication::Instance().Title());
  EXPECT_NE(boxes[0].Title, "Graphics Demo");
  EXPECT_TRUE(boxes[0].ErrorIcon);
  EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(SamePixels(box, ExpectedPaintBox({before[0]}))) << "only the square before the entry is drawn";
  EXPECT_TRUE(EachHeldOnlyByTheList());
  // The failed paint neither removes nor destroys entries: all three objects are still in the list
  // and counted once.
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore + 3);

  // The window goes on: the next press works, and its repaint fails the same way.
  boxes = ErrorBoxesDuring([] { ClickWithMouse(*Form1->btnNudgeRight); });
  EXPECT_EQ(boxes.size(), 1u);
  // The middle entry can move although it cannot draw, so the nudge reaches all three, and only
  // the repaint after it fails.
  EXPECT_EQ(ShapesNow(), Moved(before, {1, 0}));
  EXPECT_TRUE(EachHeldOnlyByTheList());
}

struct NudgeCase {
  const char* Name;
  // The handler for a direct call, where the exception reaches the test, and the button for a real
  // click, where the error ends in a box.
  Handler Nudge;
  Button Field;
  ui::TPoint Step;
};
void PrintTo(const NudgeCase& c, std::ostream* os) { *os << c.Name; }

const NudgeCase kNudges[] = {
    {"Left", &TForm1::btnNudgeLeftClick, &TForm1::btnNudgeLeft, {-1, 0}},
    {"Right", &TForm1::btnNudgeRightClick, &TForm1::btnNudgeRight, {1, 0}},
    {"Up", &TForm1::btnNudgeUpClick, &TForm1::btnNudgeUp, {0, -1}},
    {"Down", &TForm1::btnNudgeDownClick, &TForm1::btnNudgeDown, {0, 1}},
};

class NudgeOverAnEntryThatCannotMove : public PellitWindow,
                                       public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(NudgeOverAnEntryThatCannotMove, MovesTheShapesBeforeItOnlyAndAsksForNoRepaint) {
  Click(&TForm1::btnNewSquare);
  // Finishes the paint asked for by the new square while the list can still be drawn. Left
  // pending, it would run later over the bare entry and raise an error box of its own.
  PaintsAfterEvents();
  Form1->AppendForTesting(Create<TBareEntry>());
  Form1->AppendForTesting(Create<TMark>(ui::TPoint{100, 100}, ui::clBlue));
  const std::int64_t paints = Form1->PaintBox1->PaintCountForTesting();
  const ui::TPoint step = GetParam().Step;

  // Were a repaint requested, its paint would fail too, and the box would show here.
  auto boxes = ErrorBoxesDuring(
      [&] { EXPECT_THROW((Form1->*GetParam().Nudge)(Form1->*GetParam().Field), runtime::EIntfCastError); });
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Form1->PaintBox1->PaintCountForTesting(), paints);
  Shapes now = ShapesNow();
  // The nudge is not undone when it fails: the square before the bad entry keeps its one step,
  // while the mark after it was never reached.
  EXPECT_EQ(now[0], Moved({kFirstSquare}, step)[0]);
  EXPECT_EQ(now[2], Mark({100, 100})) << "an entry after the failure was moved";
  EXPECT_TRUE(EachHeldOnlyByTheList());

  // Pressed as the user does, the error reaches the box and the window goes on.
  boxes = ErrorBoxesDuring([&] { ClickWithMouse(*(Form1->*GetParam().Field)); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Interface not supported.");
  EXPECT_EQ(boxes[0].Title, ui::TApplication::Instance().Title());
  now = ShapesNow();
  // Two steps by now: the direct call moved the square once and the click once more. The mark is
  // still at {100, 100}, because the second pass stopped at the same entry.
  EXPECT_EQ(now[0], Moved({kFirstSquare}, {2 * step.X, 2 * step.Y})[0]);
  EXPECT_EQ(now[2], Mark({100, 100}));
  EXPECT_TRUE(EachHeldOnlyByTheList());
  // The square, the bare entry and the mark. Neither failed pass left a reference behind or lost
  // an object.
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore + 3);
}

INSTANTIATE_TEST_SUITE_P(Pellit, NudgeOverAnEntryThatCannotMove, ::testing::ValuesIn(kNudges),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(PellitWindow, AssistiveToolsAreToldEveryControlsRoleAndName) {
  told::ExpectTold(*Form1, told::kPellit);
}

}  // namespace
}  // namespace pellit
