// The anchor for start-up on Windows: a bare Win32 window with the same controls, sizes and
// captions as one of our programs' main windows, made with CreateWindowEx alone: BUTTON and EDIT
// controls, and for the drawing a child window painted with GDI.
//   bare_window.exe Mossick|Pellit|Tavrel [--com] [--task-button] [--icons] [--kept-picture] [--focus]
// The options add, each on its own, what our programs show or start beyond that window, written
// on the system's API alone, so that what each costs the system can be told from what our layer
// costs: the COM apartment started before any window, a task-bar button of its own carrying the
// application title, the program's icon on the window and the button, and the drawing's last
// picture kept between paints (Pellit's paint box shows it again when a paint fails), and the
// keyboard focus on the first button, the first tab stop, from the start.
#include <objbase.h>
#include <windows.h>

#include <cwchar>
#include <initializer_list>

#include "BareIcons.h"

namespace {

struct TButtonRow {
  const wchar_t* Caption;
  int Left, Top, Width, Height;
};

struct TFeatures {
  bool Com = false;
  bool TaskButton = false;
  bool Icons = false;
  bool KeptPicture = false;
  bool Focus = false;
};

HFONT font = nullptr;
HWND window = nullptr;
HWND taskWindow = nullptr;
HWND firstButton = nullptr;
int iconId = 0;
// The drawing's last picture, a 32-bit DIB section of its size, when it is kept between paints.
bool keepPicture = false;
HDC pictureDc = nullptr;

void SetFontOf(HWND child) { SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE); }

HWND AddChild(const wchar_t* type, const wchar_t* text, DWORD style, DWORD exStyle, int left, int top,
              int width, int height) {
  const HWND child = CreateWindowExW(exStyle, type, text, WS_CHILD | WS_VISIBLE | style, left, top, width,
                                     height, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetFontOf(child);
  return child;
}

void AddButtons(std::initializer_list<TButtonRow> rows) {
  for (const TButtonRow& row : rows) {
    const HWND button = AddChild(L"BUTTON", row.Caption, WS_TABSTOP | BS_PUSHBUTTON, 0, row.Left, row.Top,
                                 row.Width, row.Height);
    if (firstButton == nullptr) firstButton = button;
  }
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
    if (keepPicture) {
      if (pictureDc == nullptr) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        pictureDc = CreateCompatibleDC(nullptr);
        SelectObject(pictureDc, CreateDIBSection(pictureDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
      }
      FillRect(pictureDc, &client, GetSysColorBrush(COLOR_BTNFACE));
      BitBlt(dc, 0, 0, client.right, client.bottom, pictureDc, 0, 0, SRCCOPY);
    } else {
      FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    }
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

HICON IconOfSize(int widthMetric, int heightMetric, UINT flags) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), flags));
}

void Register(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.hbrBackground = background;
  type.lpszClassName = name;
  if (iconId != 0) {
    type.hIcon = IconOfSize(SM_CXICON, SM_CYICON, LR_SHARED);
    type.hIconSm = IconOfSize(SM_CXSMICON, SM_CYSMICON, LR_SHARED);
  }
  RegisterClassExW(&type);
}

// A pop-up of no size with a system menu, in the middle of the screen under the window: the
// window manager gives it the task-bar button, the window it owns gets none.
void MakeTaskWindow(const wchar_t* title) {
  Register(L"BareTask", &DefWindowProcW, nullptr);
  taskWindow = CreateWindowExW(0, L"BareTask", title, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                               GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The window's own icons, made at the sizes the system wants besides the class's.
void SetWindowIcons() {
  SendMessageW(window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(IconOfSize(SM_CXSMICON, SM_CYSMICON, 0)));
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(IconOfSize(SM_CXICON, SM_CYICON, 0)));
}

TFeatures FeaturesIn(const wchar_t* command) {
  TFeatures features;
  features.Com = std::wcsstr(command, L" --com") != nullptr;
  features.TaskButton = std::wcsstr(command, L" --task-button") != nullptr;
  features.Icons = std::wcsstr(command, L" --icons") != nullptr;
  features.KeptPicture = std::wcsstr(command, L" --kept-picture") != nullptr;
  features.Focus = std::wcsstr(command, L" --focus") != nullptr;
  return features;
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
                           area.top + (area.bottom - area.top - height) / 2, width, height, taskWindow,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

void MakeTavrel() {
  MakeWindow(L"GUID Generator", 365, 209);
  AddButtons({{L"Generate GUID", 8, 8, 97, 25}});
  AddMemo(120, 8, 233, 193);
}

void MakeMossick() {
  MakeWindow(L"Interface Demo", 347, 255);
  AddButtons({{L"Create as Object", 8, 8, 129, 25},
              {L"Create as Interface", 8, 40, 129, 25},
              {L"Explicit Destroy", 8, 80, 129, 25},
              {L"Function Call", 8, 120, 129, 25},
              {L"Function Call - Const", 8, 152, 129, 25}});
  AddMemo(160, 8, 177, 241);
}

void MakePellit() {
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
}

// A program's name, which is also its application title, its icon and its window.
struct TProgram {
  const wchar_t* Name;
  int Icon;
  void (*Make)();
};

constexpr TProgram kPrograms[] = {{L"Tavrel", BARE_TAVREL_ICON, &MakeTavrel},
                                  {L"Mossick", BARE_MOSSICK_ICON, &MakeMossick},
                                  {L"Pellit", BARE_PELLIT_ICON, &MakePellit}};

// The program the command line names first; nil for none.
const TProgram* ProgramNamedIn(const wchar_t* command) {
  for (const TProgram& program : kPrograms) {
    const std::size_t length = std::wcslen(program.Name);
    if (std::wcsncmp(command, program.Name, length) == 0 &&
        (command[length] == L'\0' || command[length] == L' '))
      return &program;
  }
  return nullptr;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR command, int show) {
  const TProgram* program = ProgramNamedIn(command);
  if (program == nullptr) {
    MessageBoxW(nullptr,
                L"usage: bare_window.exe Mossick|Pellit|Tavrel [--com] [--task-button] [--icons] "
                L"[--kept-picture] [--focus]",
                L"bare_window", MB_OK);
    return 2;
  }
  const TFeatures features = FeaturesIn(command);
  if (features.Icons) iconId = program->Icon;
  const bool com = features.Com && SUCCEEDED(CoInitialize(nullptr));
  if (features.TaskButton) MakeTaskWindow(program->Name);
  keepPicture = features.KeptPicture;
  Register(L"BareWindow", &WindowProc, GetSysColorBrush(COLOR_BTNFACE));
  Register(L"BareDrawing", &DrawingProc, nullptr);
  font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  program->Make();
  if (features.Icons) SetWindowIcons();
  ShowWindow(window, show);
  if (features.Focus) SetFocus(firstButton);
  UpdateWindow(window);
  if (taskWindow != nullptr) ShowWindow(taskWindow, SW_SHOWNA);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(font);
  if (pictureDc != nullptr) {
    DeleteObject(GetCurrentObject(pictureDc, OBJ_BITMAP));
    DeleteDC(pictureDc);
  }
  if (com) CoUninitialize();
  return 0;
}
