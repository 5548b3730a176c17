#include "Win32IconImage.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace ui {

namespace {

// The pixels as an icon resource holds them: the header of a 32-bit image twice the height, the
// colour rows bottom up, then the mask, one bit a pixel and each row padded to 32 bits, for what
// draws with the mask alone: set where the image is not wholly opaque, as the system sets it for
// a PNG image.
std::vector<BYTE> IconResourceOf(const std::uint32_t* pixels, int side) {
  const auto count = static_cast<std::size_t>(side);
  const std::size_t maskRow = (count + 31) / 32 * 4;
  std::vector<BYTE> resource(sizeof(BITMAPINFOHEADER) + count * count * 4 + count * maskRow, 0);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = side;
  header.biHeight = side * 2;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  std::memcpy(resource.data(), &header, sizeof header);
  BYTE* colour = resource.data() + sizeof header;
  BYTE* mask = colour + count * count * 4;
  for (std::size_t row = 0; row < count; ++row) {
    // 0xAARRGGBB words lie in memory as a DIB's blue, green, red, alpha bytes.
    const std::uint32_t* from = pixels + (count - 1 - row) * count;
    std::memcpy(colour + row * count * 4, from, count * 4);
    for (std::size_t x = 0; x < count; ++x)
      if ((from[x] >> 24) != 0xFF) mask[row * maskRow + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
  }
  return resource;
}

}  // namespace

HICON IconFromImage(const TIconImage& image, int side) {
  if (image.Pixels != nullptr) {
    std::vector<BYTE> resource = IconResourceOf(image.Pixels, image.Side);
    return CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()), TRUE, 0x00030000,
                                    side, side, LR_DEFAULTCOLOR);
  }
  return CreateIconFromResourceEx(const_cast<PBYTE>(image.Png), static_cast<DWORD>(image.Size), TRUE,
                                  0x00030000, side, side, LR_DEFAULTCOLOR);
}

}  // namespace ui
