// A paste of one long word (a line no space breaks) into an empty memo, on Windows, where Google
// Benchmark is not built: prints the time of the paste and its paint at each length, and beside
// it the anchor: a bare EDIT control with the memo's styles, pasting the same by itself.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "ui/Application.h"
#include "ui/testing/TextBoxForm.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"

namespace {

using ui::testing::TTextBoxForm;

// Milliseconds that `paste` takes, with the paint after it, in a fresh window.
double MillisecondsToPaste(const std::function<void(TTextBoxForm&)>& paste) {
  TTextBoxForm* form = nullptr;
  ui::TApplication::Instance().CreateForm(form);
  form->Show();
  form->Memo1->SetFocus();
  ui::testing::ProcessEvents();
  const auto start = std::chrono::steady_clock::now();
  paste(*form);
  ui::testing::ProcessEvents();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  ui::TApplication::Instance().DestroyForms();
  return spent.count();
}

void PutOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::memcpy(GlobalLock(block), text.c_str(), bytes);
    GlobalUnlock(block);
    if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) GlobalFree(block);
  }
  CloseClipboard();
}

// An EDIT of the memo's styles and place, without the memo's own handling, given the clipboard's
// text by its own paste.
void PasteIntoBareEdit(TTextBoxForm& form) {
  const HWND memo = ui::WindowOf(*form.Memo1);
  RECT place{};
  GetWindowRect(memo, &place);
  MapWindowPoints(HWND_DESKTOP, GetParent(memo), reinterpret_cast<POINT*>(&place), 2);
  const HWND edit =
      CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                      WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT,
                      place.left, place.top, place.right - place.left, place.bottom - place.top,
                      GetParent(memo), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(edit, WM_SETFONT, SendMessageW(memo, WM_GETFONT, 0, 0), FALSE);
  SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
  ShowWindow(memo, SW_HIDE);
  SendMessageW(edit, WM_PASTE, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  ui::TApplication application(argc, argv);
  std::printf("%10s %12s %8s %12s %8s %10s\n", "characters", "ms memo", "ratio", "ms bare EDIT", "ratio",
              "memo/bare");
  double base = 0;
  double bareBase = 0;
  for (const std::size_t length : {12'500u, 25'000u, 50'000u, 100'000u, 1'048'576u}) {
    const std::string word(length, 'x');
    const double memo =
        MillisecondsToPaste([&](TTextBoxForm& form) { ui::testing::Paste(*form.Memo1, word); });
    // The bare control's 1 MB would take over twenty minutes.
    const double bare = length > 100'000u ? 0 : MillisecondsToPaste([&](TTextBoxForm& form) {
      PutOnClipboard(ui::WindowOf(*form.Memo1), std::wstring(length, L'x'));
      PasteIntoBareEdit(form);
    });
    if (base == 0) {
      base = memo;
      bareBase = bare;
    }
    if (bare == 0)
      std::printf("%10zu %12.0f %8.2f %12s %8s %10s\n", length, memo, memo / base, "-", "-", "-");
    else
      std::printf("%10zu %12.0f %8.2f %12.0f %8.2f %10.2f\n", length, memo, memo / base, bare,
                  bare / bareBase, memo / bare);
    std::fflush(stdout);
  }
  return 0;
}
