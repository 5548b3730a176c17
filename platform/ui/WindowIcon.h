#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

namespace ui {

// One image of the program's icon: a PNG file's bytes, compiled into the program.
struct TIconImage {
  const unsigned char* Png = nullptr;
  std::size_t Size = 0;
};

// The program's icon, registered by a namespace-scope object in a source the build generates
// for each program (cmake/EmbedIcon.cmake), so the window library reads no file at run time.
// The application gives it to every window it shows.
struct TRegisterWindowIcon {
  explicit TRegisterWindowIcon(std::initializer_list<TIconImage> images);
};

// The registered images, smallest first as registered; empty when the program has none.
std::span<const TIconImage> WindowIconImages() noexcept;

// The image's width in pixels, read from its PNG header; 0 when it has none.
int IconImageWidth(const TIconImage& image) noexcept;

}  // namespace ui
