#pragma once

// Inside the window library's Win32 realisation only: the text box's undo.

#include <cstddef>
#include <string>

#include "winapi/WinApi.h"

namespace ui {

// The one step of undo of an EDIT control, kept by the text box. The control's own undo puts a
// removed text back in one insertion, which for a long line costs time of its length squared
// (ReplaceSelection); this one puts it back as a paste goes in. Its rules are the control's: a
// change that goes on from the last one (typing on, deleting on) joins it, any other starts
// afresh, and undoing again does the change again.
class TEditUndo {
 public:
  // Nothing to undo, from the control's text as it is now: after a change the user may not undo.
  void Forget(HWND edit);
  // After a message that may have changed the control's text, whose selection then started at
  // `selectionStart`: the change becomes the step to undo, or joins it.
  void Note(HWND edit, std::size_t selectionStart);
  bool CanUndo() const { return FInserted > 0 || !FRemoved.empty(); }
  // The length of the control's text when last seen.
  std::size_t TextLength() const { return FText.size(); }
  // Takes the step back, leaving the text it put back selected; the step becomes its own undoing.
  void Undo(HWND edit);

 private:
  void Join(std::size_t position, std::wstring removed, std::size_t inserted);

  std::wstring FText;  // the control's text when last seen
  // The step: at FPosition, FInserted characters that replaced FRemoved.
  std::size_t FPosition = 0;
  std::wstring FRemoved;
  std::size_t FInserted = 0;
};

}  // namespace ui
