#include "Strings.h"

#include "native/NativeText.h"
#include "runtime/Exceptions.h"

namespace ui {

std::string AppendInsertion(bool endsOpen, std::string_view line) {
  std::string insertion;
  insertion.reserve(line.size() + 2);
  if (!endsOpen) {
    insertion.append(line).push_back('\n');
  } else {
    insertion.push_back('\n');
    // An empty text after an open line: the break above ends the user's line, this one makes the
    // empty line, so the next append cannot fill it.
    if (line.empty()) insertion.push_back('\n');
    insertion.append(line);
  }
  return insertion;
}

std::int32_t TStrings::Count() const { return FText.Count(); }

std::string TStrings::operator[](std::int32_t index) const {
  if (index < 0 || index >= Count()) throw runtime::EListError::IndexOutOfBounds(index);
  return FText.Line(index);
}

std::string TStrings::Text() const { return FText.Text(); }

void TStrings::Add(const std::string& text) { FText.Append(AppendInsertion(FText.EndsOpen(), text)); }

}  // namespace ui
