/*
 * Checks when a paint box paints, what its canvas holds at the start of a paint, where its drawing
 * lands and what happens when its handler throws. The form's handler records the canvas it is
 * given and then draws a fixed figure, which the tests compare with pixels grabbed from the box or
 * the window. Tests of failures put a throwing handler in its place and count the error boxes that
 * appear. Pending events are run before counts are compared, since a request to repaint only marks
 * the box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/Exceptions.h"
#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

namespace {

class TPaintForm : public ui::TForm {
 public:
  ui::TBevel* Bevel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;
  ui::TButton* btnAny = nullptr;

  // What each paint saw on entry, and what it then draws.
  struct Seen {
    // Corner is the pixel at (0, 0), read before anything is drawn, and so shows the background.
    ui::TColor Pen, Brush, Corner;
    ui::TFont Font;
  };
  // Grows with every paint, including those from showing the window, so a test that counts entries
  // clears it first.
  std::vector<Seen> Paints;
  // The colour the handler leaves in the pen, which the following paint should find there.
  ui::TColor NextPen = ui::clRed;

  void PaintBox1Paint(runtime::TObject*) {
    ui::TCanvas& c = PaintBox1->Canvas();
    // Must come before the drawing below, which changes the pen and the pixels.
    Paints.push_back({c.Pen.Color, c.Brush.Color, c.Pixel(0, 0), c.Font});
    c.Pen.Color = NextPen;
    // Reaches past every edge: the box clips it.
    c.MoveTo(-10, 5);
    c.LineTo(100, 5);
    // Only the left and top edges, at 30, fall inside the 54 by 44 box.
    c.Rectangle(30, 30, 200, 200);
  }
  // Does nothing by itself; a test that needs a failing press replaces OnClick.
  void btnAnyClick(runtime::TObject*) {}

  static const ui::TFormLayout<TPaintForm> Layout;
};

// clang-format off: a table, one control a row
const ui::TFormLayout<TPaintForm> TPaintForm::Layout{
    .Controls = {
        ui::Bevel(&TPaintForm::Bevel1, "Bevel1", {10, 10, 70, 60}),
        ui::PaintBox(&TPaintForm::PaintBox1, "PaintBox1", {18, 18, 54, 44}, &TPaintForm::PaintBox1Paint),
        ui::Button(&TPaintForm::btnAny, "btnAny", {85, 8, 30, 25}, "Any", 0, &TPaintForm::btnAnyClick),
    },
    .Properties = {.Caption = "Paint", .ClientWidth = 120, .ClientHeight = 100},
};
// clang-format on

using PaintBoxes = ui::testing::TShownFormTest<TPaintForm>;

TEST_F(PaintBoxes, RequestsOnlyMarkTheBoxAndSeveralGiveOnePaint) {
  // Runs the paint still pending from showing the window, so that it is not counted below.
  ui::testing::ProcessEvents();
  const auto before = form->PaintBox1->PaintCountForTesting();
  for (int i = 0; i < 7; ++i) form->PaintBox1->Invalidate();
  EXPECT_EQ(form->PaintBox1->PaintCountForTesting(), before) << "a request painted at once";
  ui::testing::ProcessEvents();
  EXPECT_EQ(form->PaintBox1->PaintCountForTesting(), before + 1);
}

TEST_F(PaintBoxes, EachPaintStartsFromTheWindowColourWithTheBoxBrushAndFontAndTheLastPen) {
  form->Paints.clear();
  ui::testing::Grab(*form->PaintBox1);
  form->NextPen = ui::clBlue;
  // NextPen is blue by now, but the handler records the pen before setting it, so this paint must
  // still see the red left by the first.
  ui::testing::Grab(*form->PaintBox1);
  ASSERT_EQ(form->Paints.size(), 2u);
  // A system colour has to be resolved before it can be compared with a pixel, while the brush
  // keeps the unresolved clBtnFace.
  const ui::TColor face = ui::ColorToRGB(ui::clBtnFace);
  for (const auto& seen : form->Paints) {
    EXPECT_EQ(seen.Corner, face) << "background not filled with the window colour";
    EXPECT_EQ(seen.Brush, ui::clBtnFace);
    EXPECT_EQ(seen.Font, form->Properties().Font);
  }
  EXPECT_EQ(form->Paints[1].Pen, ui::clRed) << "the pen did not keep the last drawing's colour";
}

TEST_F(PaintBoxes, DrawingIsRelativeToTheBoxAndClippedToItOnScreen) {
  form->NextPen = ui::clRed;
  const ui::testing::TPixels box = ui::testing::Grab(*form->PaintBox1);
  ASSERT_EQ(box.Width, 54);
  ASSERT_EQ(box.Height, 44);
  const ui::TColor face = ui::ColorToRGB(ui::clBtnFace);
  for (std::int32_t y = 0; y < box.Height; ++y)
    for (std::int32_t x = 0; x < box.Width; ++x) {
      const bool line = y == 5;
      // The last two conditions cut the edges off at their corner: (30, 40) is on the outline,
      // (30, 10) is not.
      const bool outline = (x == 30 || y == 30) && x >= 30 && y >= 30;
      EXPECT_EQ(box.At(x, y), line || outline ? ui::clRed : face) << x << "," << y;
    }
  // Outside the box, the window shows only its own colour and the bevel.
  const ui::testing::TPixels window = ui::testing::GrabWindow(*form);
  // The box covers columns 18 to 71, so 72 and 17 are the first ones beside it. Row 23 is that of
  // the horizontal line, which would show here if it were not clipped.
  EXPECT_EQ(window.At(18 + 54, 18 + 5), face);
  EXPECT_EQ(window.At(17, 18 + 5), face);
}

TEST_F(PaintBoxes, LoweredBevelHasShadowTopLeftAndHighlightBottomRight) {
  const ui::testing::TPixels w = ui::testing::GrabWindow(*form);
  const ui::TColor shadow = ui::ColorToRGB(ui::clBtnShadow);
  const ui::TColor light = ui::ColorToRGB(ui::clBtnHighlight);
  const ui::TColor face = ui::ColorToRGB(ui::clBtnFace);
  // With equal colours the checks below could not tell one edge from the other.
  ASSERT_NE(shadow, light);
  // The last column and row belong to the bevel: 10 + 70 - 1 is 79 and 10 + 60 - 1 is 69.
  const int left = 10, top = 10, right = 10 + 70 - 1, bottom = 10 + 60 - 1;
  // Stops before the right edge, because the top right corner has the highlight colour; the left
  // edge stops before the bottom for the same reason.
  for (int x = left; x < right; ++x) EXPECT_EQ(w.At(x, top), shadow) << x;
  for (int y = top; y < bottom; ++y) EXPECT_EQ(w.At(left, y), shadow) << y;
  for (int y = top; y <= bottom; ++y) EXPECT_EQ(w.At(right, y), light) << y;
  for (int x = left; x <= right; ++x) EXPECT_EQ(w.At(x, bottom), light) << x;
  // Inside the frame and outside it, the window colour.
  EXPECT_EQ(w.At(left + 1, top + 1), face);
  EXPECT_EQ(w.At(left - 1, top), face);
  EXPECT_EQ(w.At(right + 1, bottom), face);
}

TEST_F(PaintBoxes, APaintThatFailsShowsItsErrorAfterThePaintAndTheWindowGoesOn) {
  struct TBroken {
    static void Fail(runtime::TObject*) { throw runtime::EIntfCastError(); }
  };
  form->PaintBox1->OnPaint = &TBroken::Fail;
  const auto boxes = ui::testing::ErrorBoxesDuring([&] { ui::testing::Grab(*form->PaintBox1); });
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front().Text, "Interface not supported.");
  // Without a handler a paint has nothing to throw, so the next grab must bring no box.
  form->PaintBox1->OnPaint = nullptr;
  const auto after = ui::testing::ErrorBoxesDuring([&] { ui::testing::Grab(*form->PaintBox1); });
  EXPECT_TRUE(after.empty());
}

TEST_F(PaintBoxes, AnUncoveredPaintThatFailsAsTheBoxJustAnsweredDidShowsNothingMore) {
  // A press and the paint fail on the same data; closing the press's box uncovers the paint box.
  const auto fail = [](runtime::TObject*) { throw runtime::EIntfCastError(); };
  form->btnAny->OnClick = fail;
  form->PaintBox1->OnPaint = fail;
  auto boxes = ui::testing::ErrorBoxesDuring([&] {
    ui::testing::ClickWithMouse(*form->btnAny);
    ui::testing::ProcessEvents();
    // Stands for the window being uncovered again. This paint fails like the press did, yet the
    // count stays at 1.
    ui::testing::InvalidateWindow(*form);
  });
  EXPECT_EQ(boxes.size(), 1u);
  // Asked for by the program, the paint shows its own failure.
  boxes = ui::testing::ErrorBoxesDuring([&] { form->PaintBox1->Invalidate(); });
  EXPECT_EQ(boxes.size(), 1u);
}

// A paint that keeps failing, as a list entry that cannot draw makes it: its error box shows once,
// and only the program's asking or a change of the window brings it back.
struct TRepaintCase {
  const char* Name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*Repaint)(TPaintForm& form);
  int Boxes;  // and runs of the paint handler
};
void PrintTo(const TRepaintCase& c, std::ostream* os) { *os << c.Name; }

const TRepaintCase kRepaints[] = {
    {"Uncovered",
     [](TPaintForm& form) {
       for (int i = 0; i < 3; ++i) {
         ui::testing::InvalidateWindow(form);
         // Run in each round, since several requests would otherwise merge into one paint.
         ui::testing::ProcessEvents();
       }
     },
     0},
    {"AskedByTheProgram", [](TPaintForm& form) { form.PaintBox1->Invalidate(); }, 1},
    {"ShownAgain",
     [](TPaintForm& form) {
       form.Close();
       // Lets the close take effect before the form is shown again.
       ui::testing::ProcessEvents();
       form.Show();
     },
     1},
};

class FailingPaint : public ui::testing::TShownFormTest<TPaintForm>,
                     public ::testing::WithParamInterface<TRepaintCase> {
 protected:
  // Not the main window, which closing would end.
  void SetUp() override {
    // Creates the base's own form first, so that the failing one is the second.
    TShownFormTest::SetUp();
    ui::TApplication::Instance().CreateForm(failing);
    // Set before Show, so the very first paint fails. It counts the run and draws a line before
    // throwing, which lets the test see both.
    failing->PaintBox1->OnPaint = [this](runtime::TObject*) {
      ++runs;
      ui::TCanvas& c = failing->PaintBox1->Canvas();
      c.Pen.Color = ui::clRed;
      c.MoveTo(0, 5);
      c.LineTo(20, 5);
      throw runtime::EIntfCastError();
    };
    failing->Show();
  }

  TPaintForm* failing = nullptr;
  int runs = 0;
};

TEST_P(FailingPaint, ShowsItsErrorOnceAndAgainOnlyWhenTheProgramAsksOrTheWindowChanges) {
  // Declared outside the lambda because the picture is compared again at the end.
  ui::testing::TPixels left;
  auto boxes = ui::testing::ErrorBoxesDuring([&] {
    ui::testing::ProcessEvents();
    // Must read the picture the failed paint left without running the handler again: runs is
    // expected to stay at 1.
    left = ui::testing::Grab(*failing->PaintBox1);
  });
  ASSERT_EQ(boxes.size(), 1u) << "closing the box brought it back";
  EXPECT_EQ(boxes[0].Text, "Interface not supported.");
  EXPECT_EQ(runs, 1);
  // The handler's line runs from x 0 to 20 at y 5, so this point lies on it.
  EXPECT_EQ(left.At(10, 5), ui::clRed) << "what the paint drew before it failed is not shown";

  // From here on only the runs caused by the case's repaint count.
  runs = 0;
  boxes = ui::testing::ErrorBoxesDuring([&] {
    GetParam().Repaint(*failing);
    ui::testing::ProcessEvents();
  });
  EXPECT_EQ(boxes.size(), static_cast<std::size_t>(GetParam().Boxes));
  // For Uncovered this is 0: the handler is not even called, and the picture has to come from the
  // earlier paint.
  EXPECT_EQ(runs, GetParam().Boxes);
  boxes = ui::testing::ErrorBoxesDuring([&] {
    const ui::testing::TPixels now = ui::testing::Grab(*failing->PaintBox1);
    EXPECT_EQ(now.Rgb, left.Rgb) << "the box shows another picture than the failed paint's";
  });
  EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(PaintBoxes, FailingPaint, ::testing::ValuesIn(kRepaints),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
