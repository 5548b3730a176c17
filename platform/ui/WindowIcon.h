#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace ui {

// One square image of the program's icon, compiled into the program: the PNG file's bytes, or for
// the sizes a window shows at start-up its pixels, decoded when the program was built.
struct TIconImage {
  const unsigned char* Png = nullptr;
  std::size_t Size = 0;
  // Side by side pixels, rows top down, each 0xAARRGGBB with straight alpha; nil for a PNG image.
  const std::uint32_t* Pixels = nullptr;
  int Side = 0;
};

// The program's icon, registered by a namespace-scope object in a source the build generates
// for each program (cmake/EmbedIcon.cmake), so the window library reads no file at run time.
// The application gives it to every window it shows.
struct TRegisterWindowIcon {
  explicit TRegisterWindowIcon(std::initializer_list<TIconImage> images);
};

// The registered images, smallest first as registered; empty when the program has none.
std::span<const TIconImage> WindowIconImages() noexcept;

// The image's width in pixels: its side, or for a PNG image the width its header gives; 0 when it
// has none.
int IconImageWidth(const TIconImage& image) noexcept;

}  // namespace ui
