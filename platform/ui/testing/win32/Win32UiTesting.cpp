#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/Accelerator.h"
#include "ui/Application.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"
#include "ui/win32/Win32Text.h"

// Drives the windows with the messages a user's input makes, posted to the control and pumped
// through the program's own loop step, so the dialog keys run as they do for a user.

namespace ui::testing {

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// While it lives, the thread's key state shows these keys held, as the dialog manager and
// TranslateMessage read it (Shift+Tab, shifted letters).
class THeldKeys {
 public:
  explicit THeldKeys(const std::vector<int>& keys) {
    GetKeyboardState(FSaved);
    BYTE now[256];
    std::memcpy(now, FSaved, sizeof now);
    for (int key : keys) now[key] |= 0x80;
    SetKeyboardState(now);
  }
  THeldKeys(const THeldKeys&) = delete;
  THeldKeys& operator=(const THeldKeys&) = delete;
  ~THeldKeys() { SetKeyboardState(FSaved); }

 private:
  BYTE FSaved[256];
};

// A repeated key was down before: its previous-state bit is set, as a release's is.
LPARAM KeyData(UINT key, bool up, bool alt, bool repeated = false) {
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  LPARAM data = 1 | static_cast<LPARAM>(scan & 0xFF) << 16;
  if (alt) data |= LPARAM{1} << 29;
  if (up) data |= LPARAM{3} << 30;
  if (repeated) data |= LPARAM{1} << 30;
  return data;
}

// Runs the loop step for the posted messages, and what they post in turn, but not for the paints
// they ask for: those come when the test processes events, as they come after the input for a user.
void DeliverPosted() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_SENDMESSAGE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    HandleLoopMessage(message);
  }
}

// A key pressed and released on `window`: the down and up messages, delivered, with a repeated
// down message for each of `repeats` between them, as a held key sends. An extended key is one of
// the keypad's doubles, such as its Enter. With Alt held the messages are the system's keys,
// unless Control is held too: Windows delivers that chord, AltGr, as plain keys.
void Stroke(HWND window, UINT key, std::vector<int> held = {}, bool alt = false, bool extended = false,
            std::int32_t repeats = 0) {
  if (alt) held.insert(held.end(), {VK_MENU, VK_LMENU});
  const bool control = std::find(held.begin(), held.end(), VK_CONTROL) != held.end();
  alt = alt && !control;
  THeldKeys keys(held);
  const LPARAM extendedBit = extended ? LPARAM{1} << 24 : 0;
  const UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  PostMessageW(window, down, key, KeyData(key, false, alt) | extendedBit);
  for (std::int32_t i = 0; i < repeats; ++i)
    PostMessageW(window, down, key, KeyData(key, false, alt, true) | extendedBit);
  PostMessageW(window, alt ? WM_SYSKEYUP : WM_KEYUP, key, KeyData(key, true, alt) | extendedBit);
  DeliverPosted();
}

void StrokeLetter(HWND window, char letter, TModifiers held, std::int32_t repeats = 0) {
  std::vector<int> keys;
  if (held.Shift) keys.insert(keys.end(), {VK_SHIFT, VK_LSHIFT});
  if (held.Control) keys.insert(keys.end(), {VK_CONTROL, VK_LCONTROL});
  Stroke(window, static_cast<UINT>(std::toupper(static_cast<unsigned char>(letter))), keys, held.Alt, false,
         repeats);
}

UINT VirtualKey(TKey key) {
  switch (key) {
    case TKey::Space: return VK_SPACE;
    case TKey::Enter:
    case TKey::ShiftEnter:
    case TKey::KeypadEnter:
    case TKey::ShiftKeypadEnter: return VK_RETURN;
    case TKey::Tab:
    case TKey::BackTab: return VK_TAB;
    case TKey::End: return VK_END;
    case TKey::Home: return VK_HOME;
    case TKey::Left: return VK_LEFT;
    case TKey::Right: return VK_RIGHT;
    case TKey::Backspace: return VK_BACK;
    case TKey::Delete: return VK_DELETE;
    case TKey::Insert: return VK_INSERT;
    case TKey::Escape: return VK_ESCAPE;
    case TKey::CtrlA: return 'A';
  }
  return 0;
}

void StrokeKey(TControl& target, TKey key, TModifiers held, std::int32_t repeats) {
  const bool shift =
      held.Shift || key == TKey::BackTab || key == TKey::ShiftEnter || key == TKey::ShiftKeypadEnter;
  const bool keypad = key == TKey::KeypadEnter || key == TKey::ShiftKeypadEnter;
  // The arrows, Home, End, Insert and Delete sit on the extended keys as they do on a real keyboard.
  const bool extended = keypad || key == TKey::Home || key == TKey::End || key == TKey::Left ||
                        key == TKey::Right || key == TKey::Insert || key == TKey::Delete;
  std::vector<int> keys;
  if (shift) keys.insert(keys.end(), {VK_SHIFT, VK_LSHIFT});
  if (held.Control || key == TKey::CtrlA) keys.insert(keys.end(), {VK_CONTROL, VK_LCONTROL});
  Stroke(WindowOf(target), VirtualKey(key), keys, held.Alt, extended, repeats);
}

HWND EditOf(TMemo& memo) { return WindowOf(memo); }

// Positions in our text, where a line break is one character, and in the control's, where it
// is two.
std::int32_t ControlPosition(const std::wstring& text, std::int32_t position) {
  std::int32_t seen = 0;
  std::size_t i = 0;
  for (; i < text.size() && seen < position; ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    ++seen;
  }
  return static_cast<std::int32_t>(i);
}

std::int32_t TextPosition(const std::wstring& text, std::int32_t position) {
  std::int32_t result = 0;
  for (std::int32_t i = 0; i < position && i < static_cast<std::int32_t>(text.size()); ++i)
    if (!(text[i] == L'\r' && i + 1 < static_cast<std::int32_t>(text.size()) && text[i + 1] == L'\n'))
      ++result;
  return result;
}

// The window's client area as it was last painted, read from its own device context: only the
// window's own pixels, whatever else is on the screen.
TPixels ReadClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  TPixels pixels{client.right, client.bottom, {}};
  if (pixels.Width <= 0 || pixels.Height <= 0) return pixels;
  TCanvas copy(pixels.Width, pixels.Height);
  const HDC from = GetDC(window);
  BitBlt(NativeOf(copy).Dc(), 0, 0, pixels.Width, pixels.Height, from, 0, 0, SRCCOPY);
  ReleaseDC(window, from);
  pixels.Rgb.reserve(static_cast<std::size_t>(pixels.Width) * pixels.Height);
  for (std::int32_t y = 0; y < pixels.Height; ++y)
    for (std::int32_t x = 0; x < pixels.Width; ++x) pixels.Rgb.push_back(copy.Pixel(x, y));
  return pixels;
}

TPixels RepaintAndRead(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return ReadClient(window);
}

}  // namespace

void PrepareTestPlatform() {}

void ProcessEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // For the loop it ends; a test pump must not swallow it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    HandleLoopMessage(message);
  }
}

void ClickWithMouse(TButton& button) {
  const HWND window = WindowOf(button);
  RECT r{};
  GetClientRect(window, &r);
  const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(window, WM_LBUTTONUP, 0, at);
  DeliverPosted();
}

void PressKey(TControl& target, TKey key) { PressKey(target, key, {}); }

void PressKey(TControl& target, TKey key, TModifiers held) { StrokeKey(target, key, held, 0); }

void HoldKey(TControl& target, TKey key, std::int32_t repeats) { StrokeKey(target, key, {}, repeats); }

void PressKey(TControl& target, char letter, TModifiers held) {
  StrokeLetter(WindowOf(target), letter, held);
}

void InvalidateWindow(TForm& form) {
  RedrawWindow(WindowOf(form), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void SetClipboardText(const std::string& text) {
  // The clipboard takes data only from a window that opened it.
  static const HWND owner =
      CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const std::wstring wide = WideText(text);
  if (OpenClipboard(owner)) {
    EmptyClipboard();
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      std::memcpy(GlobalLock(block), wide.c_str(), bytes);
      GlobalUnlock(block);
      if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
    }
    CloseClipboard();
  }
}

std::string ClipboardText() {
  std::wstring text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr)) return {};
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return WithTextBreaks(NarrowText(text));
}

void Paste(TMemo& memo, const std::string& text) { EnterText(memo, text, TTextEntry::PasteKey); }

std::vector<TTextEntry> TextEntries() {
  return {TTextEntry::PasteKey, TTextEntry::ShiftInsert, TTextEntry::ContextMenu, TTextEntry::InputMethod};
}

void EnterText(TMemo& memo, const std::string& text, TTextEntry way) {
  const HWND edit = EditOf(memo);
  if (way == TTextEntry::InputMethod) {
    // The text composed in the box's input context, then committed as the user ends composing.
    const std::wstring wide = WideText(text);
    const HIMC context = ImmGetContext(edit);
    const BOOL wasOpen = ImmGetOpenStatus(context);
    ImmSetOpenStatus(context, TRUE);
    ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(wide.c_str()),
                             static_cast<DWORD>(wide.size() * sizeof(wchar_t)), nullptr, 0);
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmSetOpenStatus(context, wasOpen);
    ImmReleaseContext(edit, context);
    DeliverPosted();
    return;
  }
  SetClipboardText(text);
  switch (way) {
    case TTextEntry::ShiftInsert: Stroke(edit, VK_INSERT, {VK_SHIFT, VK_LSHIFT}, false, true); break;
    case TTextEntry::ContextMenu:
      // The menu opens in a loop of its own, which takes the menu's key for Paste from the queue.
      PostMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), -1);
      PostMessageW(edit, WM_KEYDOWN, 'P', KeyData('P', false, false));
      PostMessageW(edit, WM_KEYUP, 'P', KeyData('P', true, false));
      DeliverPosted();
      break;
    default: Stroke(edit, 'V', {VK_CONTROL, VK_LCONTROL}); break;
  }
}

void PressAccelerator(TForm& form, char letter) { PressAccelerator(form, letter, {}); }

void PressAccelerator(TForm& form, char letter, TModifiers held) { HoldAccelerator(form, letter, held, 0); }

void HoldAccelerator(TForm& form, char letter, TModifiers held, std::int32_t repeats) {
  HWND focus = GetFocus();
  if (focus == nullptr || !IsChild(WindowOf(form), focus)) focus = WindowOf(form);
  StrokeLetter(focus, letter, {.Shift = held.Shift, .Control = held.Control, .Alt = true}, repeats);
}

void TypeWithAltGr(TControl& target, char letter, const std::string& character) {
  const HWND window = WindowOf(target);
  const UINT key = static_cast<UINT>(std::toupper(static_cast<unsigned char>(letter)));
  THeldKeys keys({VK_CONTROL, VK_LCONTROL, VK_MENU, VK_RMENU});
  PostMessageW(window, WM_KEYDOWN, key, KeyData(key, false, false));
  // The character the layout gives the chord, as TranslateMessage makes it from the key.
  for (wchar_t c : WideText(character)) PostMessageW(window, WM_CHAR, c, KeyData(key, false, false));
  PostMessageW(window, WM_KEYUP, key, KeyData(key, true, false));
  DeliverPosted();
}

void TypeText(TControl& target, const std::string& text) {
  for (char c : text) {
    if (c == '\n') {
      Stroke(WindowOf(target), VK_RETURN);
      continue;
    }
    const SHORT scan = VkKeyScanW(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    const UINT key = static_cast<UINT>(scan & 0xFF);
    if ((scan >> 8) & 1)
      Stroke(WindowOf(target), key, {VK_SHIFT, VK_LSHIFT});
    else
      Stroke(WindowOf(target), key);
  }
}

std::int32_t CaretPosition(TMemo& memo) {
  const HWND edit = EditOf(memo);
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  DWORD caret = end;
  if (start != end) {
    // The selection's ends come sorted; the caret is at the one where the caret is drawn.
    POINT at{};
    GetCaretPos(&at);
    const LRESULT found = SendMessageW(edit, EM_CHARFROMPOS, 0, MAKELPARAM(at.x, at.y));
    caret = LOWORD(found);
  }
  return TextPosition(WindowText(edit), static_cast<std::int32_t>(caret));
}

void SetCaret(TMemo& memo, std::int32_t position) { Select(memo, position, position); }

void Select(TMemo& memo, std::int32_t from, std::int32_t to) {
  const HWND edit = EditOf(memo);
  const std::wstring text = WindowText(edit);
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(ControlPosition(text, from)), ControlPosition(text, to));
}

TSelection SelectionOf(TMemo& memo) {
  const HWND edit = EditOf(memo);
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(edit);
  return {TextPosition(text, static_cast<std::int32_t>(start)),
          TextPosition(text, static_cast<std::int32_t>(end))};
}

std::string SelectedText(TMemo& memo) {
  const HWND edit = EditOf(memo);
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = WindowText(edit);
  return WithTextBreaks(NarrowText(std::wstring_view(text).substr(start, end - start)));
}

std::string MemoText(TMemo& memo) { return WithTextBreaks(NarrowText(WindowText(EditOf(memo)))); }

std::string CopiedText(TMemo& memo) {
  Stroke(EditOf(memo), 'A', {VK_CONTROL, VK_LCONTROL});
  Stroke(EditOf(memo), 'C', {VK_CONTROL, VK_LCONTROL});
  return ClipboardText();
}

std::int32_t MemoRows(TMemo& memo) {
  return static_cast<std::int32_t>(SendMessageW(EditOf(memo), EM_GETLINECOUNT, 0, 0));
}

bool MemoWordWrap(TMemo& memo) {
  const LONG_PTR style = GetWindowLongPtrW(EditOf(memo), GWL_STYLE);
  return (style & ES_MULTILINE) != 0 && (style & (ES_AUTOHSCROLL | WS_HSCROLL)) == 0;
}

bool MemoHasScrollBars(TMemo& memo) {
  return (GetWindowLongPtrW(EditOf(memo), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

bool MemoReadOnly(TMemo& memo) { return (GetWindowLongPtrW(EditOf(memo), GWL_STYLE) & ES_READONLY) != 0; }

TWindowFacts FactsOf(const TForm& form) {
  const HWND window = WindowOf(form);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  TWindowFacts facts;
  facts.Title = NarrowText(WindowText(window));
  RECT client{};
  GetClientRect(window, &client);
  facts.ClientWidth = client.right;
  facts.ClientHeight = client.bottom;
  facts.FixedSize = (style & (WS_THICKFRAME | WS_MAXIMIZEBOX)) == 0;
  facts.SystemMenu = (style & WS_SYSMENU) != 0;
  facts.CloseButton = facts.SystemMenu && (GetClassLongPtrW(window, GCL_STYLE) & CS_NOCLOSE) == 0;
  facts.MinimizeButton = (style & WS_MINIMIZEBOX) != 0;
  facts.MaximizeButton = (style & WS_MAXIMIZEBOX) != 0;
  facts.ContextHelpButton = (exStyle & WS_EX_CONTEXTHELP) != 0;
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT clientCorner{0, 0};
  ClientToScreen(window, &clientCorner);
  facts.Left = clientCorner.x - area.left;
  facts.Top = clientCorner.y - area.top;
  facts.FrameLeft = outer.left - area.left;
  facts.FrameTop = outer.top - area.top;
  facts.FrameWidth = outer.right - outer.left;
  facts.FrameHeight = outer.bottom - outer.top;
  facts.ScreenWidth = area.right - area.left;
  facts.ScreenHeight = area.bottom - area.top;

  const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  const HDC dc = GetDC(window);
  const HGDIOBJ before = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, before);
  ReleaseDC(window, dc);
  facts.FontFamily = NarrowText(face);
  facts.FontPixelSize = metrics.tmHeight - metrics.tmInternalLeading;

  // The window's own colour where no control lies: its top-left pixel.
  UpdateWindow(window);
  const TPixels pixels = ReadClient(window);
  facts.Color = pixels.Rgb.empty() ? 0 : pixels.At(0, 0);
  return facts;
}

std::string ShownCaption(const TButton& button) { return NarrowText(WindowText(WindowOf(button))); }

char AcceleratorOf(const TButton& button) { return AcceleratorIn(ShownCaption(button)); }

TPixels Grab(const TControl& control) { return RepaintAndRead(WindowOf(control)); }

TPixels GrabWindow(const TForm& form) { return RepaintAndRead(WindowOf(form)); }

namespace {

// Ids of the message box's parts in the system's dialog template.
constexpr int kBoxTextId = 0xFFFF;
constexpr int kBoxIconId = 0x0440;

bool watchingErrorBoxes = false;
std::vector<TErrorBox>* seenBoxes = nullptr;
std::function<void(const TErrorBox&)> reportUnexpected;

HWND OpenMessageBox() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM result) -> BOOL {
        if (ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Reads the open error box, if any, and answers it with OK.
std::optional<TErrorBox> AnswerOpenBox() {
  const HWND box = OpenMessageBox();
  if (box == nullptr) return std::nullopt;
  TErrorBox seen;
  seen.Title = NarrowText(WindowText(box));
  if (const HWND text = GetDlgItem(box, kBoxTextId)) seen.Text = NarrowText(WindowText(text));
  if (const HWND icon = GetDlgItem(box, kBoxIconId))
    seen.ErrorIcon = IsWindowVisible(icon) && reinterpret_cast<HICON>(SendMessageW(
                                                  icon, STM_GETICON, 0, 0)) == LoadIconW(nullptr, IDI_HAND);
  if (const TForm* main = TApplication::Instance().MainForm())
    seen.OwnedByMainForm = GetWindow(box, GW_OWNER) == WindowOf(*main);
  HWND ok = nullptr;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) != L"Button" || !IsWindowVisible(child)) continue;
    seen.Buttons.push_back(DisplayedCaption(NarrowText(WindowText(child))));
    if (GetDlgCtrlID(child) == IDOK) ok = child;
  }
  SendMessageW(box, WM_COMMAND, MAKEWPARAM(ok != nullptr ? IDOK : IDCANCEL, BN_CLICKED),
               reinterpret_cast<LPARAM>(ok));
  return seen;
}

// Timer callbacks run inside the message box's own loop; nothing may leave them.
void CALLBACK WatchForBoxes(HWND, UINT, UINT_PTR, DWORD) noexcept {
  try {
    if (seenBoxes == nullptr) return;
    if (auto seen = AnswerOpenBox()) seenBoxes->push_back(*seen);
  } catch (...) {
  }
}

void CALLBACK GuardAgainstBoxes(HWND, UINT, UINT_PTR, DWORD) noexcept {
  try {
    if (watchingErrorBoxes) return;
    if (auto seen = AnswerOpenBox(); seen && reportUnexpected) reportUnexpected(*seen);
  } catch (...) {
  }
}

}  // namespace

std::vector<TErrorBox> ErrorBoxesDuring(const std::function<void()>& action) {
  std::vector<TErrorBox> boxes;
  const bool outerWatching = watchingErrorBoxes;
  std::vector<TErrorBox>* const outerSeen = seenBoxes;
  watchingErrorBoxes = true;
  seenBoxes = &boxes;
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &WatchForBoxes);
  action();
  for (int i = 0; i < 5; ++i) {
    ProcessEvents();
    Sleep(10);
  }
  ProcessEvents();
  KillTimer(nullptr, timer);
  seenBoxes = outerSeen;
  watchingErrorBoxes = outerWatching;
  return boxes;
}

void AnswerUnexpectedErrorBoxes(std::function<void(const TErrorBox&)> report) {
  reportUnexpected = std::move(report);
  SetTimer(nullptr, 0, 20, &GuardAgainstBoxes);
}

}  // namespace ui::testing
