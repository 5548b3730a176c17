#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Pellit/IntfUnit.h"
#include "Pellit/MainForm.h"
#include "Pellit/Random.h"
#include "Pellit/Shapes.h"
#include "runtime/Casts.h"
#include "runtime/Implements.h"
#include "runtime/InterfacedObject.h"
#include "ui/Application.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

namespace pellit {

// What a shape tells through its interfaces; a square is whatever answers ISizeable.
struct TShapeFacts {
  bool Square = false;
  ui::TPoint Position;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  ui::TColor Color = 0;
  friend bool operator==(const TShapeFacts&, const TShapeFacts&) = default;
};

inline void PrintTo(const TShapeFacts& s, std::ostream* os) {
  if (s.Square)
    *os << "square at " << s.Position.X << "," << s.Position.Y << " w " << s.Width << " h " << s.Height;
  else
    *os << "mark at " << s.Position.X << "," << s.Position.Y;
  *os << " colour " << std::hex << s.Color << std::dec;
}

// A black square as the window makes them: top-left corner, then width, then height.
inline TShapeFacts Square(ui::TPoint corner, std::int32_t width, std::int32_t height) {
  return {true, corner, width, height, ui::clBlack};
}
// A blue mark as the window makes them, by its centre.
inline TShapeFacts Mark(ui::TPoint centre) { return {false, centre, 0, 0, ui::clBlue}; }

inline TShapeFacts ShapeFactsOf(const runtime::Counted<runtime::IUnknown>& shape) {
  TShapeFacts facts;
  runtime::Counted<IMovable> movable;
  if (runtime::Query(shape, movable) == runtime::S_OK) facts.Position = movable->GetPosition();
  runtime::Counted<IColored> colored;
  if (runtime::Query(shape, colored) == runtime::S_OK) facts.Color = colored->GetColor();
  runtime::Counted<ISizeable> sizeable;
  if (runtime::Query(shape, sizeable) == runtime::S_OK) {
    facts.Square = true;
    facts.Width = sizeable->GetWidth();
    facts.Height = sizeable->GetHeight();
  }
  return facts;
}

constexpr std::int32_t kPaintSide = 273;

// The paint box as the drawing rules give it, worked out pixel by pixel without a canvas: the
// window colour, then each shape in list order, clipped to the box.
inline ui::testing::TPixels ExpectedPaintBox(const std::vector<TShapeFacts>& shapes) {
  const ui::TColor face = ui::ColorToRGB(ui::clBtnFace);
  ui::testing::TPixels image{
      kPaintSide, kPaintSide,
      std::vector<ui::TColor>(static_cast<std::size_t>(kPaintSide) * kPaintSide, face)};
  auto plot = [&](std::int64_t x, std::int64_t y, ui::TColor c) {
    if (x >= 0 && x < kPaintSide && y >= 0 && y < kPaintSide)
      image.Rgb[static_cast<std::size_t>(y * kPaintSide + x)] = c;
  };
  for (const TShapeFacts& s : shapes) {
    const std::int64_t X = s.Position.X;
    const std::int64_t Y = s.Position.Y;
    if (!s.Square) {
      // Two strokes of five pixels crossing at the centre.
      for (std::int64_t k = -2; k <= 2; ++k) {
        plot(X + k, Y + k, s.Color);
        plot(X + k, Y - k, s.Color);
      }
      continue;
    }
    // Columns X .. X+W-1 and rows Y .. Y+H-1: the outermost in the pen, the rest in the brush.
    const std::int64_t right = X + s.Width - 1;
    const std::int64_t bottom = Y + s.Height - 1;
    for (std::int64_t y = std::max<std::int64_t>(Y, 0); y <= std::min<std::int64_t>(bottom, kPaintSide - 1);
         ++y)
      for (std::int64_t x = std::max<std::int64_t>(X, 0); x <= std::min<std::int64_t>(right, kPaintSide - 1);
           ++x)
        plot(x, y, x == X || x == right || y == Y || y == bottom ? s.Color : face);
  }
  return image;
}

// Compares every pixel and names the first that differ.
inline ::testing::AssertionResult SamePixels(const ui::testing::TPixels& got,
                                             const ui::testing::TPixels& want) {
  if (got.Width != want.Width || got.Height != want.Height)
    return ::testing::AssertionFailure()
           << "size " << got.Width << "x" << got.Height << ", not " << want.Width << "x" << want.Height;
  int wrong = 0;
  std::ostringstream report;
  for (std::int32_t y = 0; y < got.Height; ++y)
    for (std::int32_t x = 0; x < got.Width; ++x)
      if (got.At(x, y) != want.At(x, y) && ++wrong <= 8)
        report << " (" << x << "," << y << ") is " << std::hex << got.At(x, y) << " not " << want.At(x, y)
               << std::dec << ";";
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixels differ:" << report.str();
}

// Test-only entries, appended through TForm1::AppendForTesting: the buttons never make them.

// Answers IUnknown and nothing else.
class TBareEntry : public runtime::TInterfacedObject {};

// Answers IMovable only: movable, not drawable.
class TMovableOnly : public runtime::TImplements<TMovableOnly, runtime::TInterfacedObject, IMovable> {
 public:
  explicit TMovableOnly(ui::TPoint position) : FPosition(position) {}
  ui::TPoint GetPosition() { return FPosition; }
  void SetPosition(const ui::TPoint& Point) { FPosition = Point; }
  void NudgeUp() { --FPosition.Y; }
  void NudgeDown() { ++FPosition.Y; }
  void NudgeLeft() { --FPosition.X; }
  void NudgeRight() { ++FPosition.X; }

 private:
  ui::TPoint FPosition;
};

// Answers ISizeable only, and logs every call made through it.
class TSizeableProbe : public runtime::TImplements<TSizeableProbe, runtime::TInterfacedObject, ISizeable> {
 public:
  TSizeableProbe(std::string name, std::int32_t width, std::int32_t height, std::vector<std::string>& log)
      : FName(std::move(name)), FWidth(width), FHeight(height), FLog(log) {}
  std::int32_t GetWidth() {
    FLog.push_back(FName + " GetWidth");
    return FWidth;
  }
  std::int32_t GetHeight() {
    FLog.push_back(FName + " GetHeight");
    return FHeight;
  }
  void SetWidth(std::int32_t Value) {
    FLog.push_back(FName + " SetWidth " + std::to_string(Value));
    FWidth = Value;
  }
  void SetHeight(std::int32_t Value) {
    FLog.push_back(FName + " SetHeight " + std::to_string(Value));
    FHeight = Value;
  }

 private:
  std::string FName;
  std::int32_t FWidth;
  std::int32_t FHeight;
  std::vector<std::string>& FLog;
};

// Drawable, movable and sizeable, doing nothing but noting, at the first call of each pass, its
// own count and the previous probe's.
class TCountProbe
    : public runtime::TImplements<TCountProbe, runtime::TInterfacedObject, IDrawable, IMovable, ISizeable> {
 public:
  TCountProbe(std::string name, const TCountProbe* previous, std::vector<std::string>& log)
      : FName(std::move(name)), FPrevious(previous), FLog(log) {}
  void Draw(ui::TCanvas*) { Note("Draw"); }
  ui::TPoint GetPosition() { return {}; }
  void SetPosition(const ui::TPoint&) {}
  void NudgeUp() { Note("NudgeUp"); }
  void NudgeDown() { Note("NudgeDown"); }
  void NudgeLeft() { Note("NudgeLeft"); }
  void NudgeRight() { Note("NudgeRight"); }
  std::int32_t GetWidth() {
    Note("GetWidth");
    return 1;
  }
  std::int32_t GetHeight() { return 1; }
  void SetWidth(std::int32_t) {}
  void SetHeight(std::int32_t) {}

 private:
  void Note(const char* call) {
    std::string line = FName + " " + call + ": own " + std::to_string(RefCount());
    if (FPrevious != nullptr) line += ", previous " + std::to_string(FPrevious->RefCount());
    FLog.push_back(line);
  }
  std::string FName;
  const TCountProbe* FPrevious;
  std::vector<std::string>& FLog;
};

// A real mark that records its destruction and how many counted objects, itself included,
// were alive at that moment.
class TRecordedMark : public TMark {
 public:
  using TDestruction = std::pair<std::string, std::int64_t>;
  TRecordedMark(std::string name, ui::TPoint centre, std::vector<TDestruction>& log)
      : TMark(centre, ui::clBlue), FName(std::move(name)), FLog(log) {}
  ~TRecordedMark() override {
    FLog.emplace_back(FName, runtime::TInterfacedObject::LiveInstancesForTesting());
  }

 private:
  std::string FName;
  std::vector<TDestruction>& FLog;
};

// The main window's shapes as they tell through their interfaces.
inline std::vector<TShapeFacts> ShapesNow() {
  std::vector<TShapeFacts> shapes;
  const runtime::TInterfaceList& list = Form1->ShapesForTesting();
  for (std::int32_t i = 0; i < list.Count(); ++i) shapes.push_back(ShapeFactsOf(list.Get(i)));
  return shapes;
}

// Each entry's reference count as it is without the reference this check takes.
inline std::vector<std::int32_t> CountsNow() {
  std::vector<std::int32_t> counts;
  const runtime::TInterfaceList& list = Form1->ShapesForTesting();
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    const runtime::Counted<runtime::IUnknown> entry = list.Get(i);
    entry->AddRef();
    counts.push_back(entry->Release() - 1);
  }
  return counts;
}

inline ::testing::AssertionResult EachHeldOnlyByTheList() {
  const std::vector<std::int32_t> counts = CountsNow();
  for (std::size_t i = 0; i < counts.size(); ++i)
    if (counts[i] != 1) return ::testing::AssertionFailure() << "entry " << i << " has count " << counts[i];
  return ::testing::AssertionSuccess();
}

// The real main window of a fresh run, created as the program creates it and destroyed after
// each test.
class PellitWindow : public ui::testing::TMainWindowTest<TForm1, Form1> {
 protected:
  void SetUp() override {
    RandomState = 0;  // each test is a fresh run of the program
    TMainWindowTest::SetUp();
  }

  static void Click(ui::TButton* TForm1::* button, int times = 1) {
    for (int i = 0; i < times; ++i) ui::testing::ClickWithMouse(*(Form1->*button));
  }

  static std::int64_t PaintsAfterEvents() {
    ui::testing::ProcessEvents();
    return Form1->PaintBox1->PaintCountForTesting();
  }
};

}  // namespace pellit
