// The anchor for start-up on Windows: a bare Win32 window with the same controls, sizes and
// captions as one of our programs' main windows, made with CreateWindowEx alone: BUTTON and EDIT
// controls, and for the drawing a child window painted with GDI.
//   bare_window.exe Mossick|Pellit|Tavrel
#include <windows.h>

#include <cwchar>
#include <initializer_list>

namespace {

struct TButtonRow {
  const wchar_t* Caption;
  int Left, Top, Width, Height;
};

HFONT font = nullptr;
HWND window = nullptr;

void SetFontOf(HWND child) { SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

HWND AddChild(const wchar_t* type, const wchar_t* text, DWORD style, DWORD exStyle, int left, int top,
              int width, int height) {
  const HWND child = CreateWindowExW(exStyle, type, text, WS_CHILD | WS_VISIBLE | style, left, top, width,
                                     height, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetFontOf(child);
  return child;
}

void AddButtons(std::initializer_list<TButtonRow> rows) {
  for (const TButtonRow& row : rows)
    AddChild(L"BUTTON", row.Caption, WS_TABSTOP | BS_PUSHBUTTON, 0, row.Left, row.Top, row.Width, row.Height);
}

void AddMemo(int left, int top, int width, int height) {
  const HWND edit = AddChild(L"EDIT", L"", WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
                             WS_EX_CLIENTEDGE, left, top, width, height);
  SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
}

LRESULT CALLBACK DrawingProc(HWND self, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(self, &paint);
    RECT client;
    GetClientRect(self, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(self, &paint);
    return 0;
  }
  return DefWindowProcW(self, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND self, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(self, message, wParam, lParam);
}

void Register(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.hbrBackground = background;
  type.lpszClassName = name;
  RegisterClassExW(&type);
}

// The outer size of a dialog frame around a client area of this size, and the window in the
// middle of the work area.
void MakeWindow(const wchar_t* caption, int clientWidth, int clientHeight) {
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD exStyle = WS_EX_DLGMODALFRAME;
  RECT outer{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  window = CreateWindowExW(exStyle, L"BareWindow", caption, style,
                           area.left + (area.right - area.left - width) / 2,
                           area.top + (area.bottom - area.top - height) / 2, width, height, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command, int show) {
  Register(L"BareWindow", &WindowProc, GetSysColorBrush(COLOR_BTNFACE));
  Register(L"BareDrawing", &DrawingProc, nullptr);
  font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  if (std::wcscmp(command, L"Tavrel") == 0) {
    MakeWindow(L"GUID Generator", 365, 209);
    AddButtons({{L"Generate GUID", 8, 8, 97, 25}});
    AddMemo(120, 8, 233, 193);
  } else if (std::wcscmp(command, L"Mossick") == 0) {
    MakeWindow(L"Interface Demo", 347, 255);
    AddButtons({{L"Create as Object", 8, 8, 129, 25},
                {L"Create as Interface", 8, 40, 129, 25},
                {L"Explicit Destroy", 8, 80, 129, 25},
                {L"Function Call", 8, 120, 129, 25},
                {L"Function Call - Const", 8, 152, 129, 25}});
    AddMemo(160, 8, 177, 241);
  } else if (std::wcscmp(command, L"Pellit") == 0) {
    MakeWindow(L"Graphics Demo", 421, 307);
    AddChild(L"STATIC", L"", SS_SUNKEN, 0, 120, 8, 289, 289);
    AddChild(L"BareDrawing", L"", 0, 0, 128, 16, 273, 273);
    AddButtons({{L"New &Square", 8, 8, 89, 25},
                {L"New &Mark", 8, 40, 89, 25},
                {L"&Clear", 8, 72, 89, 25},
                {L"Nudge &Left", 8, 120, 89, 25},
                {L"Nudge &Right", 8, 152, 89, 25},
                {L"Nudge &Up", 8, 184, 89, 25},
                {L"Nudge &Down", 8, 216, 89, 25},
                {L"&Grow", 8, 264, 89, 25}});
  } else {
    MessageBoxW(nullptr, L"usage: bare_window.exe Mossick|Pellit|Tavrel", L"bare_window", MB_OK);
    return 2;
  }
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(font);
  return 0;
}
