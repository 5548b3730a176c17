#pragma once

// Drives windows the way a user does, on either realisation of the window library. Tests of the
// programs use this instead of the native toolkit, so they stay free of it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Graphics.h"

namespace ui::testing {

// Call first in a test main. On Qt: the offscreen platform (unless one is set) and a private
// runtime folder; on Windows nothing, as the windows need a real display.
void PrepareTestPlatform();

void ProcessEvents();
// Runs `action` from the event loop once it gets to it: for tests that drive a window while
// the application's own loop (TApplication::Run) runs.
void Post(std::function<void()> action);

void ClickWithMouse(TButton& button);
// Enter is the main keyboard's; KeypadEnter the number pad's. Home and End act on the caret's
// line; with Control held, on the whole text. CtrlA is Control with A.
enum class TKey {
  Space,
  Enter,
  ShiftEnter,
  KeypadEnter,
  ShiftKeypadEnter,
  Tab,
  BackTab,
  End,
  Home,
  Left,
  Right,
  Backspace,
  Delete,
  Insert,
  Escape,
  CtrlA
};
// Keys held down while another key is pressed. Control with Alt is also how Windows delivers AltGr.
struct TModifiers {
  bool Shift = false;
  bool Control = false;
  bool Alt = false;
};
void PressKey(TControl& target, TKey key);
void PressKey(TControl& target, TKey key, TModifiers held);
// The key of a letter or digit with keys held, such as Control with C, giving what the keyboard gives
// for that chord on a US layout.
void PressKey(TControl& target, char letter, TModifiers held);
// The key held down until the system has repeated it `repeats` times, then let go.
void HoldKey(TControl& target, TKey key, std::int32_t repeats);
// Alt with the letter, sent to whatever has the focus in the form's window; `held` adds Shift, or
// Control, which makes the chord AltGr with the letter on Windows.
void PressAccelerator(TForm& form, char letter);
void PressAccelerator(TForm& form, char letter, TModifiers held);
void HoldAccelerator(TForm& form, char letter, TModifiers held, std::int32_t repeats);
// AltGr with the letter's key on a keyboard whose layout types `character` for it (as AltGr+A types
// "ą" on a Polish one): what Windows delivers as Ctrl+Alt with that character.
void TypeWithAltGr(TControl& target, char letter, const std::string& character);
// Presses and releases each character's key on the control, as typing does.
void TypeText(TControl& target, const std::string& text);
// Puts `text` (UTF-8, its line breaks as they are) on the clipboard and pastes it into the memo
// with the paste key, as a user does.
void Paste(TMemo& memo, const std::string& text);
// Every way a user puts a text into a memo at once: the paste key (Ctrl+V), Shift+Insert, Paste on
// the box's context menu, an input method committing it, and dropping it on the box.
enum class TTextEntry { PasteKey, ShiftInsert, ContextMenu, InputMethod, Drop };
// The ways this realisation's memo takes (a classic Windows edit box takes no drop).
std::vector<TTextEntry> TextEntries();
// Puts `text` into the memo by `way`, at the caret (a drop at the end of the text). The pasting ways
// go through the clipboard, which holds `text` afterwards.
void EnterText(TMemo& memo, const std::string& text, TTextEntry way);
// The clipboard's text (UTF-8, line breaks as "\n"), and putting one there.
std::string ClipboardText();
void SetClipboardText(const std::string& text);
// Marks the whole window and every control in it as needing a repaint, as uncovering it does
// where the toolkit keeps no copy; the paints come when events are processed.
void InvalidateWindow(TForm& form);

// The memo's caret and selection, in characters from the start of its text, a line break
// counting as one character.
std::int32_t CaretPosition(TMemo& memo);
void SetCaret(TMemo& memo, std::int32_t position);
// Selects from `from` to `to`, leaving the caret at `to`.
void Select(TMemo& memo, std::int32_t from, std::int32_t to);
// The selected characters as the start..end range (Start <= End; equal when nothing is
// selected), whichever end the caret is at.
struct TSelection {
  std::int32_t Start = 0;
  std::int32_t End = 0;
  friend bool operator==(const TSelection&, const TSelection&) = default;
};
TSelection SelectionOf(TMemo& memo);
// The selected text and the whole text, line breaks as "\n".
std::string SelectedText(TMemo& memo);
std::string MemoText(TMemo& memo);
// Selects the whole text with the select-all key and copies it with the copy key, as a user
// does, and gives what the clipboard then holds, line breaks as "\n".
std::string CopiedText(TMemo& memo);
// How many rows the box draws its text in: each line, the rows word wrap breaks it into, and
// the empty row after a final line break.
std::int32_t MemoRows(TMemo& memo);
bool MemoWordWrap(TMemo& memo);
bool MemoHasScrollBars(TMemo& memo);
bool MemoReadOnly(TMemo& memo);

// What the window manager is told about a window, and where the window stands.
struct TWindowFacts {
  std::string Title;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
  bool FixedSize = false;
  bool SystemMenu = false;
  bool CloseButton = false;
  bool MinimizeButton = false;
  bool MaximizeButton = false;
  bool ContextHelpButton = false;
  // Positions from the corner of the screen's work area.
  std::int32_t Left = 0;  // of the client area
  std::int32_t Top = 0;
  // The whole window, with the frame the window manager puts around it: the client area where
  // there is no frame.
  std::int32_t FrameLeft = 0;
  std::int32_t FrameTop = 0;
  std::int32_t FrameWidth = 0;
  std::int32_t FrameHeight = 0;
  std::int32_t ScreenWidth = 0;
  std::int32_t ScreenHeight = 0;
  std::string FontFamily;
  std::int32_t FontPixelSize = 0;
  TColor Color = 0;  // the window's background, as red-green-blue
};
TWindowFacts FactsOf(const TForm& form);

// The names of the controls in the order Tab visits them, starting at the focused one; the
// focus ends where it started.
std::vector<std::string> TabOrder(TForm& form);
// The name of the control that has the focus, or "" when none has.
std::string FocusedName(const TForm& form);
// The caption as shown, with its accelerator letter ("" when it has none).
std::string ShownCaption(const TButton& button);
char AcceleratorOf(const TButton& button);

// A control's pixels as the screen shows them, red-green-blue, row by row.
struct TPixels {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<TColor> Rgb;
  TColor At(std::int32_t x, std::int32_t y) const { return Rgb[static_cast<std::size_t>(y) * Width + x]; }
};
TPixels Grab(const TControl& control);
TPixels GrabWindow(const TForm& form);

// Error boxes shown while `action` runs (and the events after it are processed); each is
// answered with OK as soon as it is open.
struct TErrorBox {
  std::string Title;
  std::string Text;
  bool ErrorIcon = false;
  std::vector<std::string> Buttons;
  // A child of the main form's window, which keeps it above that window.
  bool OwnedByMainForm = false;
};
std::vector<TErrorBox> ErrorBoxesDuring(const std::function<void()>& action);

// From now on an error box that opens outside ErrorBoxesDuring is answered too, and reported,
// so that a fault which opens one fails its test instead of hanging it.
void AnswerUnexpectedErrorBoxes(std::function<void(const TErrorBox&)> report);

}  // namespace ui::testing
