#include "WindowIcon.h"

#include <vector>

namespace ui {

namespace {
// Function-local: a program's registration runs during static initialisation, in any order.
std::vector<TIconImage>& Images() {
  static std::vector<TIconImage> images;
  return images;
}
}  // namespace

TRegisterWindowIcon::TRegisterWindowIcon(std::initializer_list<TIconImage> images) {
  Images().assign(images.begin(), images.end());
}

std::span<const TIconImage> WindowIconImages() noexcept { return Images(); }

int IconImageWidth(const TIconImage& image) noexcept {
  if (image.Pixels != nullptr) return image.Side;
  // A PNG file's width is the big-endian word at byte 16, in its first chunk.
  if (image.Png == nullptr || image.Size < 24) return 0;
  const unsigned char* width = image.Png + 16;
  return width[0] << 24 | width[1] << 16 | width[2] << 8 | width[3];
}

}  // namespace ui
