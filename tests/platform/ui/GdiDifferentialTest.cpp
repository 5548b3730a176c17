// Our rasteriser against GDI: the same seeded figures drawn on a 32-bit DIB section and on a
// TRasterImage of the same size, every pixel compared after each figure. GDI is the reference.
//
//   --seed=N      replays the run of that seed; a failure names its seed and figure
//   --long        a run 100 times as long
//   --figures=N   a run of N figures on each surface

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "Figures.h"
#include "ui/raster/Raster.h"
#include "winapi/WinApi.h"

namespace {

using figures::TFigure;

// Windows keeps device coordinates within 27 bits, and lines are compared only there. Wine's GDI
// is exact up to 2^28; past that, a line with both ends far outside crosses the image on other
// rows than the exact line's, and one longer than 2^31 pixels may not show at all. Rectangles
// agree over the whole 32-bit range and are compared over it.
constexpr std::int32_t kLineReach = 1 << 27;

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr std::int64_t kShortRunFigures = 20000;
constexpr std::int64_t kLongRunScale = 100;

struct TRunOptions {
  std::uint64_t Seed = kDefaultSeed;
  std::int64_t Figures = kShortRunFigures;
};

TRunOptions& Options() {
  static TRunOptions options;
  return options;
}

// A pixel word, 0x..RRGGBB in both images, written as the TColor that the figures name.
std::string ColorOf(std::uint32_t word) {
  const unsigned color = (word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16 & 0xFFu);
  char text[16];
  std::snprintf(text, sizeof text, "#%06X", color);
  return text;
}

// A memory DC with a top-down 32-bit DIB section selected, black at first.
class TGdiSurface {
 public:
  TGdiSurface(std::int32_t width, std::int32_t height) : FDc(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    FBitmap = CreateDIBSection(FDc, &info, DIB_RGB_COLORS, &FBits, nullptr, 0);
    if (FDc != nullptr && FBitmap != nullptr) FOldBitmap = SelectObject(FDc, FBitmap);
  }
  TGdiSurface(const TGdiSurface&) = delete;
  TGdiSurface& operator=(const TGdiSurface&) = delete;
  ~TGdiSurface() {
    if (FOldBitmap != nullptr) SelectObject(FDc, FOldBitmap);
    if (FBitmap != nullptr) DeleteObject(FBitmap);
    if (FDc != nullptr) DeleteDC(FDc);
  }

  bool Made() const { return FOldBitmap != nullptr; }

  // Draws as the canvas does on Windows: a one-pixel solid pen in the figure's colour, and its
  // brush inside a rectangle. False when GDI reports a failure.
  bool Draw(const TFigure& figure) {
    // COLORREF keeps red in the low byte, as TColor does.
    const HPEN pen = CreatePen(PS_SOLID, 1, figure.Pen);
    const HBRUSH brush = CreateSolidBrush(figure.Brush);
    if (pen == nullptr || brush == nullptr) return false;
    const HGDIOBJ oldPen = SelectObject(FDc, pen);
    const HGDIOBJ oldBrush = SelectObject(FDc, brush);
    bool drawn = true;
    if (figure.IsRectangle()) {
      drawn = Rectangle(FDc, figure.Left, figure.Top, figure.Right, figure.Bottom) != 0;
    } else {
      for (const auto& stroke : figure.Strokes) {
        drawn = MoveToEx(FDc, stroke.front().X, stroke.front().Y, nullptr) != 0 && drawn;
        for (std::size_t i = 1; i < stroke.size(); ++i)
          drawn = LineTo(FDc, stroke[i].X, stroke[i].Y) != 0 && drawn;
      }
    }
    SelectObject(FDc, oldPen);
    SelectObject(FDc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    return drawn;
  }

  // Rows of 0x00RRGGBB words, top row first; what GDI has queued is drawn first.
  const std::uint32_t* Bits() const {
    GdiFlush();
    return static_cast<const std::uint32_t*>(FBits);
  }

 private:
  HDC FDc;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FOldBitmap = nullptr;
  void* FBits = nullptr;
};

struct TDifference {
  std::int32_t X, Y;
  std::uint32_t Ours, Gdi;
  std::int64_t Count;
};

// Compares red, green and blue only: GDI leaves the fourth byte undefined.
std::optional<TDifference> FirstDifference(const ui::TRasterImage& ours, const std::uint32_t* gdi) {
  const std::uint32_t* mine = ours.Bits();
  const std::int64_t size = std::int64_t{ours.Width()} * ours.Height();
  std::optional<TDifference> first;
  for (std::int64_t i = 0; i < size; ++i) {
    if (((mine[i] ^ gdi[i]) & 0xFFFFFFu) == 0) continue;
    if (!first) {
      first = TDifference{static_cast<std::int32_t>(i % ours.Width()),
                          static_cast<std::int32_t>(i / ours.Width()), mine[i], gdi[i], 0};
    }
    ++first->Count;
  }
  return first;
}

struct TSurfaceSize {
  std::int32_t Width, Height;
};

void PrintTo(const TSurfaceSize& size, std::ostream* os) { *os << size.Width << "x" << size.Height; }

class GdiDifferential : public ::testing::TestWithParam<TSurfaceSize> {};

TEST_P(GdiDifferential, EveryFigureLeavesTheSamePixels) {
  const auto [width, height] = GetParam();
  const TRunOptions& options = Options();
  figures::TFigureSource source(options.Seed, width, height, kLineReach);
  ui::TRasterImage ours(width, height);
  TGdiSurface gdi(width, height);
  ASSERT_TRUE(gdi.Made()) << "no DIB section of " << width << "x" << height;

  std::map<std::string, std::int64_t> compared;
  for (std::int64_t n = 0; n < options.Figures; ++n) {
    const TFigure figure = source.Next();
    const auto where = [&] {
      return "seed " + std::to_string(options.Seed) + ", figure " + std::to_string(n) + " on " +
             std::to_string(width) + "x" + std::to_string(height) + ": " + figures::Describe(figure);
    };
    // Wine's Rectangle draws nothing for a single pixel (its outline is four lines of length 0);
    // ours covers that pixel, as the rectangle rule says. No program draws one: squares are at
    // least 40 pixels a side and only grow.
    if (figure.IsSinglePixel()) {
      ++compared["single-pixel rectangle (not compared)"];
      continue;
    }
    ASSERT_TRUE(gdi.Draw(figure)) << where() << ": GDI reports a failure";
    figures::DrawOn(ours, figure);
    if (const auto d = FirstDifference(ours, gdi.Bits())) {
      FAIL() << where() << ": " << d->Count << " pixels differ, the first at (" << d->X << "," << d->Y
             << "): ours " << ColorOf(d->Ours) << ", GDI's " << ColorOf(d->Gdi)
             << "; replay with --seed=" << options.Seed;
    }
    ++compared[figure.Kind];
  }
  std::string counts;
  for (const auto& [kind, count] : compared) counts += " " + std::to_string(count) + " " + kind + "s";
  std::printf("%dx%d, seed %llu: %lld figures alike:%s\n", width, height,
              static_cast<unsigned long long>(options.Seed), static_cast<long long>(options.Figures),
              counts.c_str());
}

INSTANTIATE_TEST_SUITE_P(Surfaces, GdiDifferential,
                         ::testing::Values(TSurfaceSize{64, 48},    // wider than high
                                           TSurfaceSize{273, 273},  // Pellit's paint area
                                           TSurfaceSize{3, 97},     // narrow, so strides show
                                           TSurfaceSize{1, 1}),     // every line clipped to a pixel
                         [](const ::testing::TestParamInfo<TSurfaceSize>& testInfo) {
                           return std::to_string(testInfo.param.Width) + "x" +
                                  std::to_string(testInfo.param.Height);
                         });

bool ReadNumber(std::string_view text, std::string_view prefix, auto& value) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  const std::string digits(text.substr(prefix.size()));
  char* end = nullptr;
  const unsigned long long number = std::strtoull(digits.c_str(), &end, 10);
  if (digits.empty() || *end != '\0') return false;
  value = static_cast<std::remove_reference_t<decltype(value)>>(number);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TRunOptions& options = Options();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--long") {
      options.Figures = kShortRunFigures * kLongRunScale;
    } else if (!ReadNumber(arg, "--seed=", options.Seed) && !ReadNumber(arg, "--figures=", options.Figures)) {
      std::fprintf(stderr, "unknown argument %s; use --seed=N, --figures=N or --long\n", argv[i]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
