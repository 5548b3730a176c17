// The text box's undo: one step, as the Windows control's, which a long line takes back and puts
// again in pieces no larger than those its paste went in by.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui/testing/Expectations.h"
#include "ui/testing/TextBoxForm.h"
#include "ui/testing/UiTesting.h"
#include "ui/win32/Win32Native.h"

namespace {

using ui::testing::TKey;

// The most characters the box's control took in by itself within one message, not counting what
// messages sent inside that one took: the control lays out a line's inserted part at once, at a
// cost of its length squared.
class TInsertionSpy {
 public:
  // Puts Proc in front of the control's window procedure. Previous is shared by all spies, so only
  // one may live at a time: a second on the same window would store Proc as its own Previous and
  // call itself without end.
  explicit TInsertionSpy(HWND edit) : FEdit(edit) {
    Previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TInsertionSpy::Proc)));
  }
  TInsertionSpy(const TInsertionSpy&) = delete;
  TInsertionSpy& operator=(const TInsertionSpy&) = delete;
  ~TInsertionSpy() { SetWindowLongPtrW(FEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Previous)); }

  // Only ever rises, and a new spy does not reset it, so the test sets it to 0 before measuring.
  static inline LRESULT Largest = 0;

 private:
  // Asks the earlier procedure directly, so that measuring does not pass through Proc again.
  static LRESULT Length(HWND edit) { return CallWindowProcW(Previous, edit, WM_GETTEXTLENGTH, 0, 0); }

  static LRESULT CALLBACK Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    // These only read the text, so they go through unmeasured.
    if (message == WM_GETTEXTLENGTH || message == WM_GETTEXT)
      return CallWindowProcW(Previous, edit, message, wParam, lParam);
    const LRESULT before = Length(edit);
    // Opens an entry for this message, to which messages sent while it runs add their growth. If
    // one message sends three insertions of 2000 characters, each counts 2000 for itself, and the
    // outer one counts 6000 - 6000 = 0, leaving Largest at 2000.
    GrownInside.push_back(0);
    const LRESULT result = CallWindowProcW(Previous, edit, message, wParam, lParam);
    const LRESULT grown = Length(edit) - before;
    Largest = std::max(Largest, grown - GrownInside.back());
    GrownInside.pop_back();
    // Passes on the whole growth, nested messages included, so that the enclosing message
    // subtracts all of it once.
    if (!GrownInside.empty()) GrownInside.back() += grown;
    return result;
  }

  static inline WNDPROC Previous = nullptr;
  // One entry for each measured message still in progress, the innermost last.
  static inline std::vector<LRESULT> GrownInside;
  HWND FEdit;
};

class MemoUndo : public ui::testing::TShownFormTest<ui::testing::TTextBoxForm> {
 protected:
  void SetUp() override {
    TShownFormTest::SetUp();
    form->Memo1->SetFocus();
  }
  ui::TMemo& Box() { return *form->Memo1; }
  std::string Text() { return ui::testing::MemoText(Box()); }

 public:
  // The undo keys, for the test's tables.
  void Undo() { ui::testing::PressKey(Box(), 'z', {.Control = true}); }
  // Public, like Undo, because a test body belongs to a derived class, which may not form a
  // pointer such as &MemoUndo::Undo to a protected member.
  void UndoByAltBackspace() { ui::testing::PressKey(Box(), TKey::Backspace, {.Alt = true}); }

 protected:
  bool CanUndo() { return SendMessageW(ui::WindowOf(Box()), EM_CANUNDO, 0, 0) != FALSE; }
};

TEST_F(MemoUndo, PutsALongLineBackAndAgainInPiecesAsItsPasteWent) {
  // Well over the 4096 checked below, so a paste that went in whole would fail.
  const std::string word(10000, 'w');
  struct TCase {
    const char* Name;
    std::string Before;
    std::int32_t From, To;  // the selection the paste replaces
    std::string After;
    void (MemoUndo::*UndoKey)();
  };
  const TCase cases[] = {
      {"into an empty box", "", 0, 0, word, &MemoUndo::Undo},
      {"over a selection", "abcd", 1, 3, "a" + word + "d", &MemoUndo::Undo},
      {"at the end of a line, undone by Alt+Backspace", "first\nlast", 5, 5, "first" + word + "\nlast",
       &MemoUndo::UndoByAltBackspace},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ui::testing::TypeText(Box(), c.Before);
    ui::testing::Select(Box(), c.From, c.To);
    // Lives for one case, so the control's own procedure is back before the next case installs its
    // spy.
    const TInsertionSpy spy(ui::WindowOf(Box()));
    TInsertionSpy::Largest = 0;
    ui::testing::Paste(Box(), word);
    ASSERT_EQ(Text(), c.After);
    // Kept before any undo. Largest goes on rising from here, so finding it no greater at the end
    // shows that no later message took in more.
    const LRESULT paste = TInsertionSpy::Largest;
    EXPECT_LT(paste, 4096) << "the paste goes in by pieces";
    const auto undo = [this, &c] { (this->*c.UndoKey)(); };
    undo();
    EXPECT_EQ(Text(), c.Before) << "undoing the paste";
    undo();
    EXPECT_EQ(Text(), c.After) << "undoing the undo pastes again";
    // Deleted whole and put back.
    ui::testing::PressKey(Box(), TKey::CtrlA);
    // The deletion becomes the change to undo, in place of the paste.
    ui::testing::PressKey(Box(), TKey::Delete);
    ASSERT_EQ(Text(), "");
    undo();
    EXPECT_EQ(Text(), c.After) << "undoing the deletion";
    EXPECT_EQ(ui::testing::SelectedText(Box()), c.After) << "what came back is selected";
    undo();
    EXPECT_EQ(Text(), "") << "undoing the undo deletes again";
    EXPECT_LE(TInsertionSpy::Largest, paste) << "no step of the undo took in more at once than the paste";
    SetWindowTextW(ui::WindowOf(Box()), L"");
  }
}

TEST_F(MemoUndo, TakesBackTheLastChangeAsTheWindowsBoxDoes) {
  // These three make steps to be run later, so they capture their arguments by value; the text
  // pointers stay valid because they point to string literals.
  const auto type = [this](const char* text) { return [this, text] { ui::testing::TypeText(Box(), text); }; };
  const auto press = [this](TKey key, int times) {
    return [this, key, times] {
      for (int i = 0; i < times; ++i) ui::testing::PressKey(Box(), key);
    };
  };
  const auto select = [this](int from, int to) {
    return [this, from, to] { ui::testing::Select(Box(), from, to); };
  };
  struct TCase {
    const char* Name;
    std::vector<std::function<void()>> Steps;
    std::string Changed;               // the text after the steps
    std::string Undone;                // after one undo
    // What an undo brings back is selected: three Backspaces turn "abcd" into "a", and the undo
    // selects "bcd", from 1 to 4. Where nothing had been removed, only the caret is left at the
    // place of the change, as {1, 1} after "x" typed into "abc".
    ui::testing::TSelection Selected;  // then
  };
  const TCase cases[] = {
      {"a run of typing at once", {type("abc")}, "abc", "", {0, 0}},
      {"a run of Backspace at once", {type("abcd"), press(TKey::Backspace, 3)}, "a", "abcd", {1, 4}},
      {"a run of Delete at once", {type("abcd"), select(1, 1), press(TKey::Delete, 2)}, "ad", "abcd", {1, 3}},
      {"typing over a selection, with the selection",
       {type("abcd"), select(1, 3), type("xy")},
       "axyd",
       "abcd",
       {1, 3}},
      {"typing elsewhere as a change of its own",
       {type("abc"), select(1, 1), type("x")},
       "axbc",
       "abc",
       {1, 1}},
      {"a cut",
       {type("abcd"), select(1, 3), [this] { ui::testing::PressKey(Box(), 'x', {.Control = true}); }},
       "ad",
       "abcd",
       {1, 3}},
      {"a line break typed", {type("ab"), select(1, 1), type("\n")}, "a\nb", "ab", {1, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from an empty box, without the text the last one left.
    SetWindowTextW(ui::WindowOf(Box()), L"");
    for (const auto& step : c.Steps) step();
    ASSERT_EQ(Text(), c.Changed);
    EXPECT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(Text(), c.Undone);
    EXPECT_EQ(ui::testing::SelectionOf(Box()), c.Selected);
    Undo();
    EXPECT_EQ(Text(), c.Changed) << "undone again";
  }
}

TEST_F(MemoUndo, LeavesTheProgramsOutputAndComesFromTheContextMenuToo) {
  ui::testing::TypeText(Box(), "typed");
  // Comes while the typing could still be undone. The undo below must then take back neither
  // "output" nor "typed".
  Box().Lines().Add("output");
  EXPECT_FALSE(CanUndo()) << "the program's output is no change of the user's";
  Undo();
  EXPECT_EQ(Text(), "typed\noutput");
  // The context menu's Undo, offered once there is a change.
  ui::testing::TypeText(Box(), "more");
  const HWND edit = ui::WindowOf(Box());
  // Posted, not sent: an open menu runs its own message loop, so a sent message would not return
  // until the menu closed. The two key messages wait in the queue for that loop to read, and U
  // picks Undo. The -1 stands for a menu asked for by keyboard, with no mouse position.
  PostMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), -1);
  // A key message carries its scan code from bit 16 up and its repeat count, here 1, in the lowest
  // bits.
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW('U', MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(edit, WM_KEYDOWN, 'U', 1 | scan);
  // Bits 30 and 31 mark a key that was down and is now released.
  PostMessageW(edit, WM_KEYUP, 'U', 1 | scan | LPARAM{3} << 30);
  ui::testing::ProcessEvents();
  EXPECT_EQ(Text(), "typed\noutput");
}

}  // namespace
