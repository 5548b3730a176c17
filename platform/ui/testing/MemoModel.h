#pragma once

// What a multi-line text box must hold after a person's edits and the program's appends,
// worked out on a plain string: the text with "\n" for a line break, the caret and the
// selection's anchor.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui::testing {

class TMemoModel {
 public:
  const std::string& Text() const { return FText; }
  std::int32_t Length() const { return static_cast<std::int32_t>(FText.size()); }
  std::int32_t Caret() const { return FCaret; }
  std::int32_t Anchor() const { return FAnchor; }
  bool HasSelection() const { return FCaret != FAnchor; }
  std::int32_t SelectionStart() const { return std::min(FCaret, FAnchor); }
  std::int32_t SelectionEnd() const { return std::max(FCaret, FAnchor); }
  std::string Selected() const {
    return FText.substr(static_cast<std::size_t>(SelectionStart()),
                        static_cast<std::size_t>(SelectionEnd() - SelectionStart()));
  }

  // Whether the caret and the selection are known. Focus that arrives by Tab may select the
  // whole text on one toolkit and not on another; until the caret is placed again, only the
  // text is predicted.
  bool CaretKnown() const { return FCaretKnown; }
  void ForgetCaret() { FCaretKnown = false; }

  // Typing, a line break or a paste: replaces the selection, the caret behind the new text.
  void Replace(std::string_view text) {
    const std::int32_t start = SelectionStart();
    // Erase and insert rather than replace, which GCC 12 at -O3 takes for an overlapping copy.
    FText.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(SelectionEnd() - start));
    FText.insert(static_cast<std::size_t>(start), text);
    Place(start + static_cast<std::int32_t>(text.size()));
  }
  void Backspace() {
    if (HasSelection()) return Replace("");
    if (FCaret == 0) return;
    FText.erase(static_cast<std::size_t>(FCaret - 1), 1);
    Place(FCaret - 1);
  }
  void Delete() {
    if (HasSelection()) return Replace("");
    if (FCaret < Length()) FText.erase(static_cast<std::size_t>(FCaret), 1);
  }

  // Moves the caret; with `extend` the anchor stays, so the selection grows or shrinks.
  void MoveCaret(std::int32_t to, bool extend) {
    FCaret = std::clamp(to, 0, Length());
    if (!extend) FAnchor = FCaret;
    FCaretKnown = true;
  }
  void Select(std::int32_t from, std::int32_t to) {
    FAnchor = std::clamp(from, 0, Length());
    FCaret = std::clamp(to, 0, Length());
    FCaretKnown = true;
  }

  // The line that holds `position`: where it starts and where its line break (or the text) ends.
  std::int32_t LineStart(std::int32_t position) const {
    if (position == 0) return 0;
    const std::size_t br = FText.rfind('\n', static_cast<std::size_t>(position - 1));
    return br == std::string::npos ? 0 : static_cast<std::int32_t>(br + 1);
  }
  std::int32_t LineEnd(std::int32_t position) const {
    const std::size_t br = FText.find('\n', static_cast<std::size_t>(position));
    return br == std::string::npos ? Length() : static_cast<std::int32_t>(br);
  }

  // The program's append of one line at the very end, whatever the caret and selection: the
  // line and a break after a text that is empty or ends with a break; otherwise a break to end
  // the person's open line, then the line, and no break after it, except that an empty line
  // there takes its own break. Returns where the line's own text starts.
  std::int32_t Append(std::string_view line) {
    std::int32_t at = Length();
    if (FText.empty() || FText.back() == '\n') {
      FText.append(line).push_back('\n');
    } else {
      FText.append(line.empty() ? "\n\n" : "\n").append(line);
      at += line.empty() ? 2 : 1;
    }
    Place(Length());
    return at;
  }
  // Writes over characters already there, as when a placeholder takes what the box shows.
  void Overwrite(std::int32_t at, std::string_view text) {
    FText.replace(static_cast<std::size_t>(at), text.size(), text);
  }

  // The line list: the texts between breaks, a break at the very end starting no line.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < FText.size()) {
      const std::size_t br = FText.find('\n', from);
      if (br == std::string::npos) {
        lines.push_back(FText.substr(from));
        break;
      }
      lines.push_back(FText.substr(from, br - from));
      from = br + 1;
    }
    return lines;
  }

 private:
  void Place(std::int32_t position) {
    FCaret = FAnchor = position;
    FCaretKnown = true;
  }

  std::string FText;
  std::int32_t FCaret = 0;
  std::int32_t FAnchor = 0;
  bool FCaretKnown = true;
};

}  // namespace ui::testing
