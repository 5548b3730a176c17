#include <algorithm>
#include <cstring>

#include "Win32Native.h"
#include "runtime/Exceptions.h"
#include "ui/Canvas.h"
#include "ui/raster/RasterLine.h"

// GDI itself draws: MoveToEx, LineTo, Rectangle and FillRect on a memory DC.

namespace ui {

namespace {

// Pens and brushes kept per canvas: a paint of many shapes in a few colours creates a few
// GDI objects, not one per shape.
constexpr std::size_t kCachedColors = 8;

template <class Handle, class Make>
Handle Cached(std::vector<std::pair<COLORREF, Handle>>& cache, COLORREF color, HDC dc, Make make) {
  auto found =
      std::find_if(cache.begin(), cache.end(), [color](const auto& entry) { return entry.first == color; });
  if (found != cache.end()) return found->second;
  const Handle made = make(color);
  if (made == nullptr) throw runtime::Exception("Out of system resources");
  if (cache.size() == kCachedColors) {
    // The oldest goes; it may be the one selected, so the new one takes its place first.
    SelectObject(dc, made);
    DeleteObject(cache.front().second);
    cache.erase(cache.begin());
  }
  cache.emplace_back(color, made);
  return made;
}

// GDI on Wine draws a line wrongly once its ends lie 2^29 or more apart; within this range of
// coordinates it draws every line exactly.
constexpr std::int64_t kGdiSafeCoordinate = std::int64_t{1} << 26;

bool GdiDrawsExactly(TPoint from, TPoint to) {
  for (const std::int64_t v : {from.X, from.Y, to.X, to.Y})
    if (v < -kGdiSafeCoordinate || v > kGdiSafeCoordinate) return false;
  return true;
}

// The line as GDI draws it, for lines GDI cannot take, drawn into its bitmap by the shared
// rasteriser, whose rule is GDI's. The bitmap's words hold red in the third byte.
void PlotLine(TWin32Canvas& image, TPoint from, TPoint to, COLORREF color) {
  GdiFlush();
  DrawRasterLine({image.Bits(), image.Width(), image.Height()}, from, to,
                 (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
}

}  // namespace

TWin32Canvas::TWin32Canvas() : FDc(CreateCompatibleDC(nullptr)) {
  if (FDc == nullptr) throw runtime::Exception("Out of system resources");
  FFirstPen = GetCurrentObject(FDc, OBJ_PEN);
  FFirstBrush = GetCurrentObject(FDc, OBJ_BRUSH);
}

TWin32Canvas::~TWin32Canvas() {
  SelectObject(FDc, FFirstPen);
  SelectObject(FDc, FFirstBrush);
  if (FBitmap != nullptr) {
    SelectObject(FDc, FFirstBitmap);
    DeleteObject(FBitmap);
  }
  for (const auto& entry : FPens) DeleteObject(entry.second);
  for (const auto& entry : FBrushes) DeleteObject(entry.second);
  DeleteDC(FDc);
}

void TWin32Canvas::SetSize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  HBITMAP bitmap = nullptr;
  void* bits = nullptr;
  if (width > 0 && height > 0) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap = CreateDIBSection(FDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) throw runtime::EOutOfMemory();
  }
  if (FBitmap != nullptr) {
    SelectObject(FDc, FFirstBitmap);
    DeleteObject(FBitmap);
  }
  FBitmap = bitmap;
  FBits = static_cast<std::uint32_t*>(bits);
  FWidth = bitmap != nullptr ? width : 0;
  FHeight = bitmap != nullptr ? height : 0;
  if (FBitmap != nullptr) {
    std::memset(FBits, 0, static_cast<std::size_t>(FWidth) * FHeight * sizeof *FBits);
    FFirstBitmap = SelectObject(FDc, FBitmap);
  }
}

void TWin32Canvas::SelectPen(COLORREF color) {
  SelectObject(FDc, Cached(FPens, color, FDc, [](COLORREF c) { return CreatePen(PS_SOLID, 1, c); }));
}

void TWin32Canvas::SelectBrush(COLORREF color) { SelectObject(FDc, Brush(color)); }

HBRUSH TWin32Canvas::Brush(COLORREF color) {
  return Cached(FBrushes, color, FDc, [](COLORREF c) { return CreateSolidBrush(c); });
}

std::unique_ptr<native::TCanvas> TWin32Realisation::CreateCanvas() const {
  return std::make_unique<TWin32Canvas>();
}

void TWin32Canvas::Line(TPoint from, TPoint to, TColor pen) {
  if (GdiDrawsExactly(from, to)) {
    SelectPen(pen);
    MoveToEx(FDc, from.X, from.Y, nullptr);
    ::LineTo(FDc, to.X, to.Y);
  } else {
    PlotLine(*this, from, to, pen);
    MoveToEx(FDc, to.X, to.Y, nullptr);
  }
}

void TWin32Canvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                             TColor pen, TColor brush) {
  // GDI draws nothing for a figure of one pixel; its outline is all of it.
  if (std::int64_t{right} - left == 1 || std::int64_t{left} - right == 1) {
    if (std::int64_t{bottom} - top == 1 || std::int64_t{top} - bottom == 1) {
      const RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom)};
      ::FillRect(FDc, &r, Brush(pen));
      return;
    }
  }
  SelectPen(pen);
  SelectBrush(brush);
  ::Rectangle(FDc, left, top, right, bottom);
}

void TWin32Canvas::Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        TColor color) {
  const RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  ::FillRect(FDc, &r, Brush(color));
}

TColor TWin32Canvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0xFFFFFFFFu;
  GdiFlush();
  // The DIB holds blue in the low byte; a colour holds red there.
  const std::uint32_t word = FBits[static_cast<std::size_t>(y) * FWidth + x];
  return ((word >> 16) & 0xFF) | (word & 0xFF00) | ((word & 0xFF) << 16);
}

}  // namespace ui
