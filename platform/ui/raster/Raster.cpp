#include "Raster.h"

#include <algorithm>
#include <utility>

#include "RasterLine.h"

namespace ui {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr TColor kOutside = 0xFFFFFFFFu;

// TColor keeps red in the low byte; the image keeps it in the third.
constexpr std::uint32_t SwapRedBlue(std::uint32_t rgb) {
  return (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

constexpr std::uint32_t PixelOf(TColor rgb) { return kOpaque | SwapRedBlue(rgb & 0xFFFFFFu); }

// The image as the raster helpers see it; coordinates are 64-bit so that no sum overflows.
struct TRaster {
  std::uint32_t* Bits;
  std::int64_t Width;
  std::int64_t Height;

  std::int64_t IndexOf(std::int64_t x, std::int64_t y) const { return y * Width + x; }
};

// Fills columns left..right-1 of rows top..bottom-1, clipped; an empty range fills nothing.
void FillArea(const TRaster& raster, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, std::uint32_t pixel) {
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min(right, raster.Width);
  bottom = std::min(bottom, raster.Height);
  if (left >= right || top >= bottom) return;
  for (std::int64_t y = top; y < bottom; ++y) {
    std::uint32_t* row = raster.Bits + raster.IndexOf(0, y);
    std::fill(row + left, row + right, pixel);
  }
}

// Corners in order: left <= right and top <= bottom.
struct TBox {
  std::int64_t Left, Top, Right, Bottom;
  bool Empty() const { return Left == Right || Top == Bottom; }
  // GDI strokes an outline as four lines around the box, each without its end point; around a
  // single pixel all four have length 0, so nothing shows.
};

TBox Ordered(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return {left, top, right, bottom};
}

}  // namespace

TRasterImage::TRasterImage(std::int32_t width, std::int32_t height) { SetSize(width, height); }

void TRasterImage::Line(TPoint from, TPoint to, TColor pen) {
  DrawRasterLine({FBits.data(), FWidth, FHeight}, from, to, PixelOf(pen));
}

void TRasterImage::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                             TColor pen, TColor brush) {
  const TBox box = Ordered(left, top, right, bottom);
  if (box.Empty()) return;
  const TRaster raster{FBits.data(), FWidth, FHeight};
  const std::uint32_t outline = PixelOf(pen);
  const auto [l, t, r, b] = box;
  FillArea(raster, l, t, r, t + 1, outline);
  FillArea(raster, l, b - 1, r, b, outline);
  FillArea(raster, l, t + 1, l + 1, b - 1, outline);
  FillArea(raster, r - 1, t + 1, r, b - 1, outline);
  FillArea(raster, l + 1, t + 1, r - 1, b - 1, PixelOf(brush));
}

void TRasterImage::Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        TColor color) {
  const TBox box = Ordered(left, top, right, bottom);
  FillArea({FBits.data(), FWidth, FHeight}, box.Left, box.Top, box.Right, box.Bottom, PixelOf(color));
}

void TRasterImage::SetSize(std::int32_t width, std::int32_t height) {
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
  FBits.assign(static_cast<std::size_t>(FWidth) * static_cast<std::size_t>(FHeight), kOpaque);
}

TColor TRasterImage::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return kOutside;
  return SwapRedBlue(
      FBits[static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) + static_cast<std::size_t>(x)] &
      ~kOpaque);
}

}  // namespace ui
