#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui::native {

// A text box's own text model, as its line list reads and appends to it. A line is the text
// between line breaks; a break at the very end starts no other line.
class TText {
 public:
  virtual ~TText() = default;

  virtual std::int32_t Count() const = 0;
  // Line `index`, 0..Count()-1.
  virtual std::string Line(std::int32_t index) const = 0;
  // The whole text, line breaks as "\n".
  virtual std::string Text() const = 0;
  // True when the last line is open: the text is not empty and does not end with a break.
  virtual bool EndsOpen() const = 0;
  // Inserts at the end, as the program's output rather than an edit to undo, and leaves the
  // caret behind it. "\n" in `insertion` is a line break.
  virtual void Append(std::string_view insertion) = 0;
};

}  // namespace ui::native
