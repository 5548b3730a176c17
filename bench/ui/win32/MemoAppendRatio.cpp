// One append to a memo that already holds N lines, on Windows, where Google Benchmark is not
// built: prints the mean time of an append at each size and its ratio to the smallest, and
// beside it the anchors: an EDIT control in a bare window given the line by its own EM_SETSEL
// and EM_REPLACESEL at the end, and the same for our box's EDIT control, without the line list
// around it, with the paint after each append and without.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../GuidLine.h"
#include "ui/Application.h"
#include "ui/testing/TextBoxForm.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"

namespace {

// Tavrel's window, with the focus on the button, as after a press: a focused box would hide,
// move and show its caret at each append, which a box that is only written to never does.
using TBenchForm = ui::testing::TTextBoxForm;

const std::wstring kControlLine = L"{6B29FC40-CA47-1067-B31D-00DD010662DA}\r\n";
// Appends timed at each size: fewer in the largest box, where one costs ten times as much.
int TimedAppends(std::int64_t lines) { return lines >= 100'000 ? 500 : 2000; }
constexpr int kRounds = 3;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

using TAppend = std::function<void(ui::TMemo&)>;

void AddToList(ui::TMemo& memo) { memo.Lines().Add(bench::kGuidLine); }

// What the control itself costs: caret to the end, then the line with its break.
void ReplaceSelectionAtEnd(HWND edit) {
  const LRESULT end = GetWindowTextLengthW(edit);
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(kControlLine.c_str()));
}

void AppendToControl(ui::TMemo& memo) { ReplaceSelectionAtEnd(ui::WindowOf(memo)); }

// The box's starting lines in one insertion: line by line, Wine's EDIT takes minutes for 100,000.
void FillControl(HWND edit, std::int64_t lines) {
  std::wstring text;
  text.reserve(kControlLine.size() * static_cast<std::size_t>(lines));
  for (std::int64_t i = 0; i < lines; ++i) text += kControlLine;
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Fill(ui::TMemo& memo, std::int64_t lines) { FillControl(ui::WindowOf(memo), lines); }

// Microseconds per append of lines to `edit` filled with `lines`, each append followed by
// `pump`.
double TimeAppends(HWND edit, std::int64_t lines, void (*pump)()) {
  FillControl(edit, lines);
  pump();
  const auto start = std::chrono::steady_clock::now();
  const int timed = TimedAppends(lines);
  for (int i = 0; i < timed; ++i) {
    ReplaceSelectionAtEnd(edit);
    pump();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / timed;
}

// Microseconds per append to a box filled with `lines` lines, with the box laying out and
// painting between appends as it would between presses; without, the control's insertion alone.
double MicrosecondsPerAppend(std::int64_t lines, const TAppend& append, bool paint = true) {
  TBenchForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  Fill(*form->Memo1, lines);
  ui::testing::ProcessEvents();
  const auto start = std::chrono::steady_clock::now();
  const int timed = TimedAppends(lines);
  for (int i = 0; i < timed; ++i) {
    append(*form->Memo1);
    if (paint) ui::testing::ProcessEvents();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  ui::TApplication::Instance().DestroyForms();
  return spent.count() / timed;
}

// The plain message loop of a program with no window library.
void PumpPlainly() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The same appends to an EDIT in a bare window: a window of a class of its own with the same
// frame, size, controls, focus and font, made with CreateWindowEx alone, and a plain message loop.
double MicrosecondsPerBareAppend(std::int64_t lines) {
  static const ATOM type = [] {
    WNDCLASSEXW bare{};
    bare.cbSize = sizeof bare;
    bare.lpfnWndProc = DefWindowProcW;
    bare.hInstance = GetModuleHandleW(nullptr);
    bare.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    bare.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    bare.lpszClassName = L"BareBenchWindow";
    return RegisterClassExW(&bare);
  }();
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  RECT outer{0, 0, 365, 209};
  AdjustWindowRectEx(&outer, style, FALSE, WS_EX_DLGMODALFRAME);
  const HWND window = CreateWindowExW(WS_EX_DLGMODALFRAME, MAKEINTATOM(type), L"Bench", style, CW_USEDEFAULT,
                                      CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND edit =
      CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 120,
                      8, 233, 193, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND button = CreateWindowExW(0, L"BUTTON", L"Generate GUID", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 8,
                                      8, 97, 25, window, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HFONT font =
      CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(button);
  UpdateWindow(window);
  const double each = TimeAppends(edit, lines, &PumpPlainly);
  DestroyWindow(window);
  DeleteObject(font);
  PumpPlainly();
  return each;
}

}  // namespace

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  std::printf("%10s %14s %8s %14s %8s %10s %14s %10s %14s %8s\n", "lines", "us per append", "ratio",
              "us bare window", "ratio", "ours/bare", "us our EDIT", "ours/EDIT", "us no paint", "ratio");
  double base = 0;
  double bareBase = 0;
  double unpaintedBase = 0;
  for (const std::int64_t lines : {10, 10'000, 100'000}) {
    // Ours and the bare window's in turn, the median of each: the paint's time drifts.
    std::vector<double> ours, bares;
    for (int round = 0; round < kRounds; ++round) {
      ours.push_back(MicrosecondsPerAppend(lines, AddToList));
      bares.push_back(MicrosecondsPerBareAppend(lines));
    }
    const double each = Median(ours);
    const double bare = Median(bares);
    const double edit = MicrosecondsPerAppend(lines, AppendToControl);
    const double unpainted = MicrosecondsPerAppend(lines, AppendToControl, false);
    if (base == 0) {
      base = each;
      bareBase = bare;
      unpaintedBase = unpainted;
    }
    std::printf("%10lld %14.1f %8.2f %14.1f %8.2f %10.2f %14.1f %10.2f %14.1f %8.2f\n",
                static_cast<long long>(lines), each, each / base, bare, bare / bareBase, each / bare, edit,
                each / edit, unpainted, unpainted / unpaintedBase);
    std::fflush(stdout);
  }
  return 0;
}
