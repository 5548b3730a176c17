#include "Accelerator.h"

#include "runtime/Utf8.h"

namespace ui {

namespace {

constexpr char kMark = '&';

// Calls `shown` with each byte range that the caption shows and `marked` with each character a
// lone mark marks, in order, until `marked` answers false.
template <class Shown, class Marked>
void ReadMarks(std::string_view caption, Shown shown, Marked marked) {
  std::size_t at = 0;
  while (at < caption.size()) {
    const std::size_t mark = caption.find(kMark, at);
    if (mark == std::string_view::npos || mark + 1 == caption.size()) {
      shown(caption.substr(at));
      return;
    }
    shown(caption.substr(at, mark - at));
    at = mark + 1;
    if (caption[at] == kMark) {
      shown(caption.substr(at, 1));
      ++at;
      continue;
    }
    const std::size_t character = at;
    if (!marked(runtime::ReadUtf8Character(caption, at))) return;
    shown(caption.substr(character, at - character));
  }
}

}  // namespace

std::string DisplayedCaption(std::string_view caption) {
  std::string displayed;
  displayed.reserve(caption.size());
  ReadMarks(caption, [&](std::string_view part) { displayed += part; }, [](char32_t) { return true; });
  return displayed;
}

char32_t CaptionAccelerator(std::string_view caption) {
  char32_t accelerator = 0;
  ReadMarks(
      caption, [](std::string_view) {},
      [&](char32_t character) {
        accelerator = character;
        return false;
      });
  return accelerator;
}

}  // namespace ui
