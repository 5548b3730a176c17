// The "&" marks of a caption as the system's own controls read them, and as the test support
// reads the buttons of an open box.
#include <gtest/gtest.h>

#include "winapi/WinApi.h"

#include <string>
#include <vector>

#include "ui/Accelerator.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Text.h"

namespace {

// The caption with every "&" doubled: a button shows it as written.
std::string Literal(const std::string& text) {
  std::string literal;
  for (const char c : text) {
    if (c == '&') literal += '&';
    literal += c;
  }
  return literal;
}

// The pixels of a system button with that caption, drawn into a bitmap of its size.
std::vector<std::uint32_t> ButtonPixels(HWND parent, const std::string& caption) {
  constexpr int kWidth = 90;
  constexpr int kHeight = 25;
  const HWND button = CreateWindowExW(0, L"BUTTON", ui::WideText(caption).c_str(), WS_CHILD | BS_PUSHBUTTON,
                                      0, 0, kWidth, kHeight, parent, nullptr, nullptr, nullptr);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
  const HGDIOBJ before = SelectObject(dc, bitmap);
  SendMessageW(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  GetBitmapBits(bitmap, static_cast<LONG>(pixels.size() * sizeof pixels[0]), pixels.data());
  SelectObject(dc, before);
  DeleteObject(bitmap);
  DeleteDC(dc);
  DestroyWindow(button);
  return pixels;
}

// Captions that mark no character: a system button draws each as its displayed caption.
TEST(SystemButtons, ShowACaptionAsItsDisplayedText) {
  const HWND parent =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 40, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  for (const std::string caption : {"Fish && Chips", "a&&", "a&", "&", "a&&&", "a&&&&b"}) {
    const std::string displayed = ui::DisplayedCaption(caption);
    EXPECT_TRUE(ButtonPixels(parent, caption) == ButtonPixels(parent, Literal(displayed)))
        << caption << " shown as " << displayed;
  }
  // The comparison tells captions apart: a trailing mark is not dropped.
  EXPECT_FALSE(ButtonPixels(parent, "a&") == ButtonPixels(parent, "a"));
  DestroyWindow(parent);
}

// The box about to open gets this caption on its OK button.
const wchar_t* okCaption = nullptr;

LRESULT CALLBACK RecaptionBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && okCaption != nullptr)
    SetDlgItemTextW(reinterpret_cast<HWND>(wParam), IDOK, okCaption);
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(OpenBoxes, AreReadWithTheirButtonsAsDisplayed) {
  const HHOOK hook = SetWindowsHookExW(WH_CBT, &RecaptionBox, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  okCaption = L"Fish && &Chips";
  const auto boxes = ui::testing::ErrorBoxesDuring([] { MessageBoxW(nullptr, L"Text", L"Title", MB_OK); });
  okCaption = nullptr;
  UnhookWindowsHookEx(hook);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"Fish & Chips"});
}

}  // namespace
