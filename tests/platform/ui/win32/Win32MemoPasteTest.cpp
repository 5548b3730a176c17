// A long line pasted into the text box goes into its EDIT control in pieces: the box then holds
// the same text in the same rows as when its control is given all of it at once, and one undo
// takes the whole paste back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"
#include "ui/win32/Win32Text.h"

#include "ui/testing/TextBoxForm.h"

namespace {

// Where each of the control's rows starts.
std::vector<LRESULT> RowStarts(HWND edit) {
  std::vector<LRESULT> starts;
  const LRESULT rows = SendMessageW(edit, EM_GETLINECOUNT, 0, 0);
  for (LRESULT row = 0; row < rows; ++row) starts.push_back(SendMessageW(edit, EM_LINEINDEX, row, 0));
  return starts;
}

class LongPaste : public ui::testing::TShownFormTest<ui::testing::TTextBoxForm> {
 protected:
  void SetUp() override {
    TShownFormTest::SetUp();
    form->Memo1->SetFocus();
  }

  HWND Edit() { return ui::WindowOf(*form->Memo1); }

  // The box's rows when its control is given `text` at once, in its place.
  std::vector<LRESULT> RowsAtOnce(const std::string& text) {
    SetWindowTextW(Edit(), L"");
    const std::wstring wide = ui::WithControlBreaks(ui::WideText(text));
    SendMessageW(Edit(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
    return RowStarts(Edit());
  }
};

TEST_F(LongPaste, HoldsTheTextInTheRowsOfTheControlGivenItAtOnce) {
  const std::string word(6000, 'w');
  const std::string texts[] = {
      word,
      "ab cd " + word + " ef gh",
      "first\n" + word + "\nlast",
      std::string(2047, 'x') + "\r\n" + word,              // a CR LF where a piece would end
      std::string(2048, 'x') + "\r\n" + word,              // and right after it
      std::string(2047, 'x') + "\xF0\x9F\x98\x80" + word,  // and a surrogate pair
      std::string(3000, 'a') + " " + std::string(5000, 'b'),
  };
  for (const std::string& text : texts) {
    SetWindowTextW(Edit(), L"");
    ui::testing::Paste(*form->Memo1, text);
    std::string expected = text;
    for (std::size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
      expected.erase(at, 1);
    EXPECT_EQ(ui::testing::MemoText(*form->Memo1), expected) << text.substr(0, 12);
    const std::vector<LRESULT> rows = RowStarts(Edit());
    EXPECT_EQ(rows, RowsAtOnce(expected)) << text.substr(0, 12);
  }
}

TEST_F(LongPaste, IsUndoneAtOnceWithTheSelectionItReplaced) {
  ui::testing::TypeText(*form->Memo1, "abc");
  ui::testing::Select(*form->Memo1, 1, 2);
  ui::testing::Paste(*form->Memo1, std::string(6000, 'w'));
  ASSERT_EQ(ui::testing::MemoText(*form->Memo1), "a" + std::string(6000, 'w') + "c");
  SendMessageW(Edit(), WM_UNDO, 0, 0);
  EXPECT_EQ(ui::testing::MemoText(*form->Memo1), "abc");
}

}  // namespace
