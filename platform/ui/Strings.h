#pragma once

#include <cstdint>
#include <string>

class QPlainTextEdit;

namespace ui {

// The line list of a memo. A line is the text between line breaks; a break at the very end
// does not start another line.
class TStrings {
 public:
  explicit TStrings(QPlainTextEdit& edit) : FEdit(edit) {}

  std::int32_t Count() const;
  std::string operator[](std::int32_t index) const;
  // All lines, each followed by a line break except a last line the user left open.
  std::string Text() const;

  // Appends a line at the very end, wherever the caret is: the caret moves to the end (a
  // selection is dropped, its text kept) and then the text goes in, the caret behind it. After
  // text ended by a line break (or none) it inserts the text and a break; after a last line the
  // user left open it inserts a break and the text, no break after, so typed text is never
  // changed. Appending an empty text always makes an empty line. Costs the same whatever the
  // size of the box.
  void Add(const std::string& text);

 private:
  QPlainTextEdit& FEdit;
};

}  // namespace ui
