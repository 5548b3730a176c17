#include <string>
#include <unordered_map>

#include "Win32Accessible.h"
#include "Win32EditInsert.h"
#include "Win32EditUndo.h"
#include "Win32Native.h"
#include "Win32Text.h"

namespace ui {

namespace {

WNDPROC editProc = nullptr;

// Each box's undo, and how deep its window is in messages of its own: a change is noted once the
// outermost of them is done, as one step whatever pieces it went in by.
struct TMemoState {
  TEditUndo Undo;
  int Depth = 0;
  bool Destroyed = false;  // its window is gone once the outermost message is done
};
std::unordered_map<HWND, TMemoState>& MemoStates() {
  static std::unordered_map<HWND, TMemoState> states;
  return states;
}

// The messages by which the control changes its text for the user (typing, deleting, cutting,
// pasting, an input method), and the program's own insertion.
bool MayChangeText(UINT message) {
  switch (message) {
    case WM_CHAR:
    case WM_UNICHAR:
    case WM_IME_CHAR:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CUT:
    case WM_CLEAR:
    case WM_PASTE:
    case WM_CONTEXTMENU:
    case WM_MBUTTONDOWN:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case EM_REPLACESEL: return true;
    default: return false;
  }
}

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }
bool ControlDown() { return Held(VK_CONTROL); }
// Windows delivers AltGr as Ctrl+Alt: such a chord types its character, if the layout has one, and
// is never the Ctrl chord of its key.
bool ControlAltDown() { return Held(VK_CONTROL) && Held(VK_MENU); }
bool IsControlCharacter(WPARAM c) { return c < 0x20 || c == 0x7F; }
// A key message's context bit: Alt was held.
constexpr LPARAM kAltHeld = LPARAM{1} << 29;

// The clipboard's text with its line ends as the control's own, so that a pasted line break is
// one the line list counts; the EDIT pastes a lone LF, a CR or U+2028 as characters.
void PasteWithControlBreaks(HWND edit) {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit)) return;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = WithOnlyControlBreaks(chars);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  ReplaceSelection(edit, text);
}

// An input method's committed text that ends a line in any way goes in as a paste does: its
// characters one by one would make CR LF two line breaks. False when it is left to the EDIT.
bool CommitWithControlBreaks(HWND edit) {
  const HIMC context = ImmGetContext(edit);
  if (context == nullptr) return false;
  const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
  std::wstring text(bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(wchar_t) : 0, L'\0');
  if (!text.empty()) ImmGetCompositionStringW(context, GCS_RESULTSTR, text.data(), static_cast<DWORD>(bytes));
  ImmReleaseContext(edit, context);
  if (text.find_first_of(L"\r\n\u2028\u2029") == std::wstring::npos) return false;
  const std::wstring broken = WithOnlyControlBreaks(text);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(broken.c_str()));
  return true;
}

// The text box's own keys and paste on top of the EDIT control's.
LRESULT HandleMemo(HWND window, TEditUndo& undo, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      // In a dialog the EDIT closes its window on Escape; a text box must not.
      if (wParam == VK_ESCAPE || ControlAltDown()) return 0;
      // The EDIT pastes on Shift+Insert without WM_PASTE, which would bypass its line-end handling.
      if (wParam == VK_INSERT && Held(VK_SHIFT)) {
        if (!ControlDown()) PasteWithControlBreaks(window);
        return 0;
      }
      // The classic EDIT has no select-all key.
      if (wParam == 'A' && ControlDown()) {
        SendMessageW(window, EM_SETSEL, 0, -1);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == 0x1B || (wParam == 0x01 && ControlDown())) return 0;
      if (IsControlCharacter(wParam) && ControlAltDown()) return 0;
      // A line or paragraph separator from an input method ends the line as Enter does.
      if (wParam == 0x2028 || wParam == 0x2029) {
        SendMessageW(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\r\n"));
        return 0;
      }
      break;
    case WM_PASTE: PasteWithControlBreaks(window); return 0;
    case WM_IME_COMPOSITION:
      if ((lParam & GCS_RESULTSTR) != 0 && CommitWithControlBreaks(window)) {
        lParam &= ~(GCS_RESULTSTR | GCS_RESULTCLAUSE | GCS_RESULTREADSTR | GCS_RESULTREADCLAUSE);
        if (lParam == 0) return 0;
      }
      break;
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerAccessibleObject(window, wParam, lParam)) return answer;
      break;
    case WM_SYSKEYDOWN:
      // Alt+Backspace undoes, which the control would do by its own undo.
      if (wParam == VK_BACK && (lParam & kAltHeld) != 0) {
        undo.Undo(window);
        return 0;
      }
      break;
    // Ctrl+Z and the context menu's Undo come as WM_UNDO.
    case WM_UNDO:
    case EM_UNDO: undo.Undo(window); return TRUE;
    case EM_CANUNDO: return undo.CanUndo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER:
    case WM_SETTEXT: {
      const LRESULT result = CallWindowProcW(editProc, window, message, wParam, lParam);
      undo.Forget(window);
      return result;
    }
    case EM_REPLACESEL:
      if (wParam == FALSE) {
        const LRESULT result = CallWindowProcW(editProc, window, message, wParam, lParam);
        undo.Forget(window);
        return result;
      }
      break;
    default: break;
  }
  return CallWindowProcW(editProc, window, message, wParam, lParam);
}

// Counts the box's window into and out of a message.
class TMessageDepth {
 public:
  explicit TMessageDepth(TMemoState& state) : FState(state) { ++FState.Depth; }
  TMessageDepth(const TMessageDepth&) = delete;
  TMessageDepth& operator=(const TMessageDepth&) = delete;
  ~TMessageDepth() { --FState.Depth; }

 private:
  TMemoState& FState;
};

// The outermost of the box's messages notes what it changed: what the messages it sends itself
// on the way do is a part of it.
LRESULT MemoMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = MemoStates().find(window);
  if (found == MemoStates().end()) return CallWindowProcW(editProc, window, message, wParam, lParam);
  TMemoState& state = found->second;
  if (message == WM_NCDESTROY) state.Destroyed = true;
  if (state.Depth > 0) return HandleMemo(window, state.Undo, message, wParam, lParam);
  DWORD selectionStart = 0;
  CallWindowProcW(editProc, window, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), 0);
  LRESULT result = 0;
  {
    const TMessageDepth inside(state);
    result = HandleMemo(window, state.Undo, message, wParam, lParam);
    // Another message changes the text only as these do; its length tells, cheaply.
    const auto length = static_cast<std::size_t>(CallWindowProcW(editProc, window, WM_GETTEXTLENGTH, 0, 0));
    if (!state.Destroyed && (MayChangeText(message) || length != state.Undo.TextLength()))
      state.Undo.Note(window, selectionStart);
  }
  if (state.Destroyed) MemoStates().erase(window);
  return result;
}

LRESULT CALLBACK MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Guarded(window, [&] { return MemoMessage(window, message, wParam, lParam); });
}

HWND NewEdit(TWin32Form& parent, const TBounds& bounds) {
  // Word wrap: neither ES_AUTOHSCROLL nor a horizontal scroll bar; no scroll bars at all. A tab
  // stop from the start, as the tab order mostly leaves it.
  const HWND edit = NewChildWindow(parent, L"EDIT", L"",
                                   ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT | WS_TABSTOP,
                                   bounds, WS_EX_CLIENTEDGE);
  // 0: no limit of the control's own, for the program's appends and the user's typing alike.
  SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
  MemoStates()[edit].Undo.Forget(edit);
  editProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MemoProc)));
  return edit;
}

// The box's text is its EDIT control's, line breaks as CR LF.
class TWin32MemoText final : public native::TText {
 public:
  explicit TWin32MemoText(HWND edit) : FEdit(edit) {}

  std::int32_t Count() const override;
  std::string Line(std::int32_t index) const override;
  std::string Text() const override { return WithTextBreaks(NarrowText(WindowText(FEdit))); }
  bool EndsOpen() const override;
  void Append(std::string_view insertion) override;

 private:
  HWND FEdit;
};

std::int32_t TWin32MemoText::Count() const {
  const std::wstring text = WindowText(FEdit);
  std::int32_t breaks = 0;
  for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2))
    ++breaks;
  const bool open = !text.empty() && !text.ends_with(L"\r\n");
  return breaks + (open ? 1 : 0);
}

std::string TWin32MemoText::Line(std::int32_t index) const {
  const std::wstring text = WindowText(FEdit);
  std::size_t start = 0;
  for (std::int32_t i = 0; i < index; ++i) start = text.find(L"\r\n", start) + 2;
  const std::size_t end = text.find(L"\r\n", start);
  return NarrowText(std::wstring_view(text).substr(start, end == std::wstring::npos ? end : end - start));
}

bool TWin32MemoText::EndsOpen() const {
  // From the control's rows, not its text: the last row is empty exactly when the text ends
  // with a line break, and a soft-wrapped row is never empty.
  const HWND edit = FEdit;
  const LRESULT length = GetWindowTextLengthW(edit);
  return length > 0 && SendMessageW(edit, EM_LINELENGTH, static_cast<WPARAM>(length), 0) > 0;
}

void TWin32MemoText::Append(std::string_view insertion) {
  const HWND edit = FEdit;
  const std::wstring text = WithControlBreaks(WideText(insertion));
  const LRESULT end = GetWindowTextLengthW(edit);
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
  // The program's output, not an edit to undo; and an undo history would grow with every line.
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
}

}  // namespace

std::unique_ptr<native::TControl> TWin32Realisation::CreateMemo(native::TForm& parent,
                                                                native::TControlEvents& events,
                                                                const TBounds& bounds) const {
  auto& form = static_cast<TWin32Form&>(parent);
  return std::make_unique<TWin32Control>(NewEdit(form, bounds), form, events, TWin32ControlKind::Memo,
                                         bounds);
}

std::unique_ptr<native::TText> TWin32Realisation::CreateMemoText(native::TControl& memo) const {
  return std::make_unique<TWin32MemoText>(static_cast<TWin32Control&>(memo).Window());
}

}  // namespace ui
