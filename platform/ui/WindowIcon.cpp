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

}  // namespace ui
