/*
 * Resolves colours to plain 24-bit values: system colours go through one replaceable, process-wide
 * source, or a fixed table while none is set.
 */
#include "SystemColors.h"

#include <atomic>

namespace ui {

namespace {
std::atomic<TSystemColorSource> source{nullptr};
}  // namespace

void SetSystemColorSource(TSystemColorSource newSource) noexcept {
  source.store(newSource, std::memory_order_release);
}

TColor DefaultSystemColor(TColor systemColor) noexcept {
  switch (systemColor) {
    case clWindow: return 0xFFFFFF;
    case clBtnFace: return 0xEFEFEF;
    case clBtnShadow: return 0x9F9F9F;
    case clBtnHighlight: return 0xFFFFFF;
    default: return clBlack;
  }
}

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) != clSystemColor) return color & 0xFFFFFF;
  // Loaded once, so the null test and the call use the same pointer even if another thread swaps
  // the source.
  const TSystemColorSource from = source.load(std::memory_order_acquire);
  return (from != nullptr ? from(color) : DefaultSystemColor(color)) & 0xFFFFFF;
}

}  // namespace ui
