/*
 * Drives a fresh window through random steps of button presses, repaint requests and focus moves,
 * and holds it against a model that repeats the program's arithmetic separately. A step acts on
 * the window and applies the same change to the model, noting the paint count beforehand if a
 * paint must follow. Matches then lets pending events run and compares the paint count, the
 * shapes, the live objects, the pixels and the focus. Model and window must start together,
 * because both draw positions and sizes from generators whose state carries on from shape to
 * shape.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PellitFixture.h"
#include "ui/testing/ButtonPresses.h"
#include "ui/testing/FocusModel.h"
#include "ui/testing/RandomRun.h"
#include "ui/testing/WindowRepaint.h"

namespace pellit {
namespace {

using namespace ui::testing;

// The shapes the window must hold, worked out with a generator of its own from the same
// arithmetic, so that it shares nothing with the program's.
class TShapesModel {
 public:
  // Kept in the order of creation, which matters because Matches compares the two lists element by
  // element.
  std::vector<TShapeFacts> Shapes;

  // Each draw has its own statement because C++ leaves the order of function arguments open, and
  // another order would give the numbers to other fields. From state 0 the four draws are 0, 0,
  // 172 and 40, so the first square is 40 by 40 at x 50, y 182.
  void NewSquare() {
    const std::int32_t height = Below(20) + 40;
    const std::int32_t width = Below(20) + 40;
    const std::int32_t y = Below(200) + 10;
    const std::int32_t x = Below(200) + 10;
    Shapes.push_back(Square({x, y}, width, height));
  }
  void NewMark() {
    const std::int32_t y = Below(200) + 10;
    const std::int32_t x = Below(200) + 10;
    Shapes.push_back(Mark({x, y}));
  }
  // The generator state stays, so shapes made after a clear continue the sequence instead of
  // repeating the first ones.
  void Clear() { Shapes.clear(); }
  void Nudge(std::int32_t dx, std::int32_t dy) {
    for (TShapeFacts& s : Shapes) s.Position = {s.Position.X + dx, s.Position.Y + dy};
  }
  void Grow() {
    for (TShapeFacts& s : Shapes)
      if (s.Square) {
        ++s.Width;
        ++s.Height;
      }
  }

 private:
  std::int32_t Below(std::int32_t range) {
    // Unsigned arithmetic wraps modulo 2^32. The new state times the range is taken in 64 bits and
    // its upper half is the result, from 0 to range - 1.
    FState = FState * 134775813u + 1u;
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(FState) * static_cast<std::uint64_t>(range) >>
                                     32);
  }
  std::uint32_t FState = 0;
};

// One fresh window's run. Every step that presses a button or asks for a repaint must bring
// a paint once events are processed; then the list, the counts and every pixel of the paint
// box must be what the model gives.
class TPellitRun {
 public:
  // The press actions capture this, so a run has to stay where it was constructed; a copy's
  // actions would still change the first object's model.
  explicit TPellitRun(std::int64_t live)
      : FLive(live),
        FFocus(*Form1, {Form1->btnNewSquare, Form1->btnNewMark, Form1->btnClear, Form1->btnNudgeLeft,
                        Form1->btnNudgeRight, Form1->btnNudgeUp, Form1->btnNudgeDown, Form1->btnGrow}),
        FPresses(*Form1, FFocus,
                 {
                     {Form1->btnNewSquare, 4, 'S', [this] { FModel.NewSquare(); }},
                     {Form1->btnNewMark, 4, 'M', [this] { FModel.NewMark(); }},
                     {Form1->btnClear, 1, 'C', [this] { FModel.Clear(); }},
                     {Form1->btnNudgeLeft, 2, 'L', [this] { FModel.Nudge(-1, 0); }},
                     {Form1->btnNudgeRight, 2, 'R', [this] { FModel.Nudge(1, 0); }},
                     {Form1->btnNudgeUp, 2, 'U', [this] { FModel.Nudge(0, -1); }},
                     {Form1->btnNudgeDown, 2, 'D', [this] { FModel.Nudge(0, 1); }},
                     {Form1->btnGrow, 2, 'G', [this] { FModel.Grow(); }},
                 }) {}

  std::vector<TActionKind> Kinds() {
    std::vector<TActionKind> kinds = FPresses.Kinds({}, [this] { ExpectPaint(); });
    // A person pressing one button again and again, quicker than the window repaints.
    kinds.push_back({"press repeatedly", 3, nullptr, [this](TSeededGenerator& random) {
                       const TPressable& b = FPresses.Pick(random);
                       // far enough for the shapes to reach the edges, or the squares to fill the box
                       const bool changesShapes = b.Button != Form1->btnNewSquare &&
                                                  b.Button != Form1->btnNewMark &&
                                                  b.Button != Form1->btnClear;
                       const std::int32_t times = random.Between(2, changesShapes ? 60 : 5);
                       return TStep{"mouse on " + b.Button->Name() + " " + std::to_string(times) + " times",
                                    [this, &b, times] {
                                      // The count is noted once, before the first click, so the
                                      // whole burst needs at least one new paint, not one for each
                                      // click. The model still takes every press.
                                      ExpectPaint();
                                      for (std::int32_t i = 0; i < times; ++i) {
                                        ClickWithMouse(*b.Button);
                                        b.Pressed();
                                      }
                                      FFocus.Forget();
                                    }};
                     }});
    kinds.push_back({"repaint the box", 1, nullptr, [this](TSeededGenerator&) {
                       return TStep{"repaint the paint box", [this] {
                                      ExpectPaint();
                                      Form1->PaintBox1->Invalidate();
                                    }};
                     }});
    kinds.push_back(WindowRepaintKind(*Form1, [this] { ExpectPaint(); }));
    kinds.push_back(FFocus.TabKind());
    return kinds;
  }

  ::testing::AssertionResult Matches() {
    ProcessEvents();
    // Equality means that nothing was painted since ExpectPaint. A negative FPaintsBefore marks a
    // step that asked for no paint, and resetting it afterwards keeps the demand from reaching the
    // next step.
    if (FPaintsBefore >= 0 && Form1->PaintBox1->PaintCountForTesting() == FPaintsBefore)
      return ::testing::AssertionFailure() << "no paint came after the repaint that the step asked for";
    FPaintsBefore = -1;
    const std::vector<TShapeFacts> shapes = ShapesNow();
    if (shapes != FModel.Shapes) return ::testing::AssertionFailure() << ShapesDiffer(shapes);
    // One counted object per shape is expected above the baseline, so a shape that outlives its
    // removal from the list shows up here.
    if (const std::int64_t live = runtime::TInterfacedObject::LiveInstancesForTesting() - FLive;
        live != static_cast<std::int64_t>(shapes.size()))
      return ::testing::AssertionFailure()
             << live << " counted objects live for " << shapes.size() << " shapes";
    if (auto held = EachHeldOnlyByTheList(); !held) return held;
    if (auto box = SamePixels(Grab(*Form1->PaintBox1), ExpectedPaintBox(FModel.Shapes)); !box)
      return ::testing::AssertionFailure() << "the paint box: " << box.message();
    return FFocus.Matches();
  }

 private:
  void ExpectPaint() { FPaintsBefore = Form1->PaintBox1->PaintCountForTesting(); }

  std::string ShapesDiffer(const std::vector<TShapeFacts>& shapes) const {
    // Stops at the first differing index or at the end of the shorter list. With two shapes
    // against three that begin alike, it reports shape 2 as "none" against the model's third.
    std::size_t at = 0;
    while (at < shapes.size() && at < FModel.Shapes.size() && shapes[at] == FModel.Shapes[at]) ++at;
    const auto shown = [at](const std::vector<TShapeFacts>& list) {
      return at < list.size() ? ::testing::PrintToString(list[at]) : std::string("none");
    };
    return "the window holds " + std::to_string(shapes.size()) + " shapes, the model " +
           std::to_string(FModel.Shapes.size()) + "; shape " + std::to_string(at) + " is " + shown(shapes) +
           ", not " + shown(FModel.Shapes);
  }

  std::int64_t FLive;
  TShapesModel FModel;
  TFocusModel FFocus;
  // Declared after FFocus, which its constructor receives; members are initialised in the order of
  // declaration.
  TButtonPresses FPresses;
  std::int64_t FPaintsBefore = -1;
};

TEST_F(PellitWindow, RandomRunsOfPressesAndRepaintsShowTheModelsShapesPixelForPixel) {
  // The window has to be reopened before the run is built, since the constructor takes the buttons
  // from Form1.
  RunEachOnAFreshWindow(
      PlanFromEnvironment(600), [this] { ReopenWindow(); }, [this] { return TPellitRun(liveBefore); });
}

}  // namespace
}  // namespace pellit
