#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

namespace native {
class TText;
}  // namespace native

// The line list of a memo. A line is the text between line breaks; a break at the very end
// does not start another line.
class TStrings {
 public:
  explicit TStrings(native::TText& text) : FText(text) {}
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  std::int32_t Count() const;
  // Line `index`; EListError outside 0..Count()-1.
  std::string operator[](std::int32_t index) const;
  // All lines, each followed by a line break except a last line the user left open; breaks
  // as "\n".
  std::string Text() const;

  // Appends a line at the very end, wherever the caret is: the caret moves to the end (a
  // selection is dropped, its text kept) and then the text goes in, the caret behind it. After
  // text ended by a line break (or none) it inserts the text and a break; after a last line the
  // user left open it inserts a break and the text, no break after, so typed text is never
  // changed. Appending an empty text always makes an empty line. Costs the same whatever the
  // size of the box.
  void Add(const std::string& text);

 private:
  native::TText& FText;
};

// The text an append inserts at the end of a box, with "\n" for a line break: `line` and a
// break after a text that is empty or ends with a break; otherwise a break and `line`, so the
// user's open line is ended and not changed. An empty line after an open one takes two breaks,
// one to end the user's line and one for the empty line itself.
std::string AppendInsertion(bool endsOpen, std::string_view line);

}  // namespace ui
