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
void PlotLine(TCanvas::TNative& image, TPoint from, TPoint to, COLORREF color) {
  GdiFlush();
  DrawRasterLine({image.Bits(), image.Width(), image.Height()}, from, to,
                 (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
}

}  // namespace

TCanvas::TNative::TNative() : FDc(CreateCompatibleDC(nullptr)) {
  if (FDc == nullptr) throw runtime::Exception("Out of system resources");
  FFirstPen = GetCurrentObject(FDc, OBJ_PEN);
  FFirstBrush = GetCurrentObject(FDc, OBJ_BRUSH);
}

TCanvas::TNative::~TNative() {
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

void TCanvas::TNative::SetSize(std::int32_t width, std::int32_t height) {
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

void TCanvas::TNative::SelectPen(COLORREF color) {
  SelectObject(FDc, Cached(FPens, color, FDc, [](COLORREF c) { return CreatePen(PS_SOLID, 1, c); }));
}

void TCanvas::TNative::SelectBrush(COLORREF color) { SelectObject(FDc, Brush(color)); }

HBRUSH TCanvas::TNative::Brush(COLORREF color) {
  return Cached(FBrushes, color, FDc, [](COLORREF c) { return CreateSolidBrush(c); });
}

TCanvas::TCanvas(std::int32_t width, std::int32_t height) : FNative(std::make_unique<TNative>()) {
  FNative->SetSize(width, height);
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  MoveToEx(FNative->Dc(), x, y, nullptr);
  FPenPos = {x, y};
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint to{x, y};
  if (GdiDrawsExactly(FPenPos, to)) {
    FNative->SelectPen(ToColorRef(Pen.Color));
    MoveToEx(FNative->Dc(), FPenPos.X, FPenPos.Y, nullptr);
    ::LineTo(FNative->Dc(), x, y);
  } else {
    PlotLine(*FNative, FPenPos, to, ToColorRef(Pen.Color));
    MoveToEx(FNative->Dc(), x, y, nullptr);
  }
  FPenPos = to;
}

void TCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // GDI draws nothing for a figure of one pixel; its outline is all of it.
  if (std::int64_t{right} - left == 1 || std::int64_t{left} - right == 1) {
    if (std::int64_t{bottom} - top == 1 || std::int64_t{top} - bottom == 1) {
      const RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom)};
      ::FillRect(FNative->Dc(), &r, FNative->Brush(ToColorRef(Pen.Color)));
      return;
    }
  }
  FNative->SelectPen(ToColorRef(Pen.Color));
  FNative->SelectBrush(ToColorRef(Brush.Color));
  ::Rectangle(FNative->Dc(), left, top, right, bottom);
}

void TCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  const RECT r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  ::FillRect(FNative->Dc(), &r, FNative->Brush(ToColorRef(Brush.Color)));
}

void TCanvas::SetSize(std::int32_t width, std::int32_t height) { FNative->SetSize(width, height); }

std::int32_t TCanvas::Width() const { return FNative->Width(); }

std::int32_t TCanvas::Height() const { return FNative->Height(); }

TColor TCanvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= FNative->Width() || y >= FNative->Height()) return 0xFFFFFFFFu;
  GdiFlush();
  // The DIB holds blue in the low byte; a colour holds red there.
  const std::uint32_t word = FNative->Bits()[static_cast<std::size_t>(y) * FNative->Width() + x];
  return ((word >> 16) & 0xFF) | (word & 0xFF00) | ((word & 0xFF) << 16);
}

}  // namespace ui
