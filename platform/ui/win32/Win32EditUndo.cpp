#include "Win32EditUndo.h"

#include <algorithm>
#include <utility>

#include "Win32EditInsert.h"
#include "Win32Text.h"

namespace ui {

namespace {

std::size_t SelectionEnd(HWND edit) {
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
  return end;
}

}  // namespace

void TEditUndo::Forget(HWND edit) {
  FText = WindowText(edit);
  FRemoved.clear();
  FInserted = 0;
}

void TEditUndo::Note(HWND edit, std::size_t selectionStart) {
  std::wstring now = WindowText(edit);
  if (now == FText) return;
  // The control replaced the text from the start of the selection, or from where a deletion
  // moved the caret back to, up to where the caret now stands: within the characters both texts
  // share, so that typing one of a run of equal letters is placed where it went.
  const std::size_t caret = std::min(SelectionEnd(edit), now.size());
  const std::size_t startLimit = std::min({selectionStart, caret, FText.size()});
  std::size_t start = 0;
  while (start < startLimit && FText[start] == now[start]) ++start;
  const std::size_t endLimit = std::min(FText.size() - start, now.size() - std::max(start, caret));
  std::size_t kept = 0;
  while (kept < endLimit && FText[FText.size() - 1 - kept] == now[now.size() - 1 - kept]) ++kept;
  Join(start, FText.substr(start, FText.size() - kept - start), now.size() - kept - start);
  FText = std::move(now);
}

void TEditUndo::Join(std::size_t position, std::wstring removed, std::size_t inserted) {
  if (!removed.empty()) {
    const bool deletingOn = FInserted == 0 && !FRemoved.empty();
    if (deletingOn && position == FPosition) {
      FRemoved += removed;  // Delete again
    } else if (deletingOn && position + removed.size() == FPosition) {
      FRemoved.insert(0, removed);  // Backspace again
      FPosition = position;
    } else {
      FRemoved = std::move(removed);
      FPosition = position;
    }
    FInserted = 0;
  }
  if (inserted > 0) {
    if (position == FPosition || (FInserted > 0 && position == FPosition + FInserted)) {
      FInserted += inserted;
    } else {
      FPosition = position;
      FInserted = inserted;
      FRemoved.clear();
    }
  }
}

void TEditUndo::Undo(HWND edit) {
  if (!CanUndo()) return;
  const std::size_t position = std::min(FPosition, FText.size());
  const std::size_t inserted = std::min(FInserted, FText.size() - position);
  std::wstring putBack = std::exchange(FRemoved, FText.substr(position, inserted));
  FInserted = putBack.size();
  SendMessageW(edit, EM_SETSEL, position, static_cast<LPARAM>(position + inserted));
  ReplaceSelection(edit, putBack);
  FText = WindowText(edit);
  SendMessageW(edit, EM_SETSEL, position, static_cast<LPARAM>(position + putBack.size()));
  SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

}  // namespace ui
