#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/native/NativeForm.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

namespace {

using ui::testing::ClickWithMouse;
using ui::testing::PressAccelerator;

class TEventsForm;
// CreateForm fills this in and DestroyForms sets it back to null.
TEventsForm* EventsForm = nullptr;
// Kept outside the form so that the entry written during destruction can still be read once the
// form is gone.
std::vector<std::string> events;

class TEventsForm : public ui::TForm {
 public:
  // Null until the form is built from the table, whose rows tie each member to a control;
  // FormCreate relies on that to tell "ready" from "early".
  ui::TButton* btnAlpha = nullptr;
  ui::TButton* btnBeta = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TButton* btnPlain = nullptr;

  void FormCreate(runtime::TObject*) {
    // The controls exist, and the global already refers to the form.
    events.push_back(std::string("create ") +
                     (btnAlpha != nullptr && EventsForm == this ? "ready" : "early"));
  }
  // Looks the button up by name in the form, because a member pointer that isn't null would not
  // prove that the control still exists.
  void FormDestroy(runtime::TObject*) {
    events.push_back(std::string("destroy ") +
                     (FindControl("btnAlpha") != nullptr ? "with controls" : "late"));
  }
  // A wrong Sender logs "alpha?", which fails the comparison in the tests that expect "alpha".
  void btnAlphaClick(runtime::TObject* Sender) { events.push_back(Sender == btnAlpha ? "alpha" : "alpha?"); }
  void btnBetaClick(runtime::TObject*) { events.push_back("beta"); }
  void btnPlainClick(runtime::TObject*) { events.push_back("plain"); }

  static const ui::TFormLayout<TEventsForm> Layout;
};

// clang-format off: a table, one control a row
const ui::TFormLayout<TEventsForm> TEventsForm::Layout{
    .Controls = {
        ui::Button(&TEventsForm::btnAlpha, "btnAlpha", {8, 8, 80, 25}, "&Alpha", 2, &TEventsForm::btnAlphaClick),
        ui::Button(&TEventsForm::btnBeta, "btnBeta", {8, 40, 80, 25}, "&Beta", 0, &TEventsForm::btnBetaClick),
        ui::Memo(&TEventsForm::Memo1, "Memo1", {100, 8, 190, 180}, 1),
        ui::Button(&TEventsForm::btnPlain, "btnPlain", {8, 72, 80, 25}, "Plain", 3, &TEventsForm::btnPlainClick),
    },
    .Properties = {.Caption = "Events", .ClientWidth = 300, .ClientHeight = 200},
    .OnCreate = &TEventsForm::FormCreate,
    .OnDestroy = &TEventsForm::FormDestroy,
};
// clang-format on

class FormEvents : public ::testing::Test {
 protected:
  // Clearing comes first, since the previous test's TearDown logs a destroy entry after its
  // checks, and the create entry made here must be kept.
  void SetUp() override {
    events.clear();
    ui::TApplication::Instance().CreateForm(EventsForm);
    EventsForm->Show();
    ui::testing::ProcessEvents();
  }
  // Also runs after a test that has destroyed the form itself, so DestroyForms has to cope with
  // none being left.
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }
};

TEST_F(FormEvents, CreateRunsOnceTheControlsExistAndDestroyBeforeTheyGo) {
  // A single entry also shows that showing the form triggers no handler.
  EXPECT_EQ(events, std::vector<std::string>{"create ready"});
  ui::TApplication::Instance().DestroyForms();
  EXPECT_EQ(events, (std::vector<std::string>{"create ready", "destroy with controls"}));
  EXPECT_EQ(EventsForm, nullptr);
}

TEST_F(FormEvents, TabOrderFollowsTheTableNotTheCreationOrder) {
  // The table lists btnAlpha first but gives it tab position 2; btnBeta has 0 and so holds the
  // focus once the form is shown.
  EXPECT_EQ(ui::testing::FocusedName(*EventsForm), "btnBeta");
  EXPECT_EQ(ui::testing::TabOrder(*EventsForm),
            (std::vector<std::string>{"btnBeta", "Memo1", "btnAlpha", "btnPlain"}));
}

TEST_F(FormEvents, TabbingIntoTheMemoSelectsNothingSoTypingKeepsItsText) {
  EventsForm->Memo1->Lines().Add("kept");
  EventsForm->btnBeta->SetFocus();
  // The focus has to arrive by Tab here: if that selected the memo's text, the "x" typed below
  // would replace "kept" instead of following it.
  ui::testing::PressKey(*EventsForm->btnBeta, ui::testing::TKey::Tab);
  ASSERT_EQ(ui::testing::FocusedName(*EventsForm), "Memo1");
  EXPECT_EQ(ui::testing::SelectedText(*EventsForm->Memo1), "");
  ui::testing::TypeText(*EventsForm->Memo1, "x");
  EXPECT_EQ(ui::testing::MemoText(*EventsForm->Memo1), "kept\nx");
}

TEST_F(FormEvents, ShiftTabGoesBackThroughTheTabOrderAndWrapsAround) {
  EventsForm->Memo1->SetFocus();
  // Goes from position 1 to 0; the second press, from 0, has to wrap to the last position, 3,
  // which is btnPlain.
  ui::testing::PressKey(*EventsForm->Memo1, ui::testing::TKey::BackTab);
  EXPECT_EQ(ui::testing::FocusedName(*EventsForm), "btnBeta");
  ui::testing::PressKey(*EventsForm->btnBeta, ui::testing::TKey::BackTab);
  EXPECT_EQ(ui::testing::FocusedName(*EventsForm), "btnPlain");
  EXPECT_EQ(ui::testing::MemoText(*EventsForm->Memo1), "") << "Tab reached the memo as text";
}

TEST_F(FormEvents, AcceleratorsPressTheirButtonAtOnceFromAnywhereOncePerPress) {
  EXPECT_EQ(ui::testing::AcceleratorOf(*EventsForm->btnAlpha), 'A');
  EXPECT_EQ(ui::testing::ShownCaption(*EventsForm->btnAlpha), "&Alpha");
  // "Plain" has no ampersand, and 0 stands for no accelerator.
  EXPECT_EQ(ui::testing::AcceleratorOf(*EventsForm->btnPlain), 0);
  events.clear();

  EventsForm->Memo1->SetFocus();
  // Events are deliberately not processed before the check, so a click that was merely queued
  // would fail it.
  PressAccelerator(*EventsForm, 'a');
  EXPECT_EQ(events, std::vector<std::string>{"alpha"}) << "not at once";

  // Quick presses, with no time for anything in between, each count.
  PressAccelerator(*EventsForm, 'b');
  PressAccelerator(*EventsForm, 'b');
  PressAccelerator(*EventsForm, 'a');
  // Gives any delayed or repeated click the chance to show up as an extra entry before the log is
  // compared.
  ui::testing::ProcessEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"alpha", "beta", "beta", "alpha"}));
  EXPECT_EQ(ui::testing::MemoText(*EventsForm->Memo1), "") << "the letter reached the memo";
}

TEST_F(FormEvents, AcceleratorsActWithShiftHeldTooButNotWithControl) {
  events.clear();
  // One control takes typed text and the other doesn't, and accelerators must work from both. The
  // list type is spelled out because the two pointers differ in type.
  for (ui::TControl* focus : std::initializer_list<ui::TControl*>{EventsForm->Memo1, EventsForm->btnPlain}) {
    focus->SetFocus();
    PressAccelerator(*EventsForm, 'a', {.Shift = true});
    PressAccelerator(*EventsForm, 'a', {.Shift = true});
    PressAccelerator(*EventsForm, 'b', {.Shift = true});
    // Ctrl+Alt is AltGr on Windows: a character key, no accelerator.
    PressAccelerator(*EventsForm, 'b', {.Control = true});
  }
  ui::testing::ProcessEvents();
  // Three entries for each focus; a press with Control that got through would add another "beta"
  // to each group.
  EXPECT_EQ(events, (std::vector<std::string>{"alpha", "alpha", "beta", "alpha", "alpha", "beta"}));
  EXPECT_EQ(ui::testing::MemoText(*EventsForm->Memo1), "") << "the letter reached the memo";
}

TEST_F(FormEvents, FocusedButtonsArePressedBySpaceAndEnter) {
  events.clear();
  EventsForm->btnPlain->SetFocus();
  // Space, Enter and the mouse must each click exactly once, so a key that acted both on press and
  // on release would make the log too long.
  ui::testing::PressKey(*EventsForm->btnPlain, ui::testing::TKey::Space);
  ui::testing::PressKey(*EventsForm->btnPlain, ui::testing::TKey::Enter);
  ClickWithMouse(*EventsForm->btnPlain);
  EXPECT_EQ(events, (std::vector<std::string>{"plain", "plain", "plain"}));
}

// A held key repeats. An accelerator, with Shift or without and wherever the focus is, is one press
// however long it is held, and so is Space, which presses when it is let go; Enter presses again at
// each repeat, as the dialog manager's Enter does on Windows.
TEST_F(FormEvents, AHeldKeyIsOnePressButEnterRepeats) {
  constexpr std::int32_t kRepeats = 3;
  struct TCase {
    const char* Held;
    ui::TControl* Focus;
    std::function<void()> Hold;
    std::vector<std::string> Presses;
  };
  TEventsForm& form = *EventsForm;
  const std::vector<std::string> once{"alpha"};
  const std::vector<TCase> cases{
      {"Alt+A in the memo", form.Memo1, [&] { ui::testing::HoldAccelerator(form, 'a', {}, kRepeats); }, once},
      {"Alt+Shift+A in the memo", form.Memo1,
       [&] { ui::testing::HoldAccelerator(form, 'a', {.Shift = true}, kRepeats); }, once},
      {"Alt+A on a button", form.btnPlain, [&] { ui::testing::HoldAccelerator(form, 'a', {}, kRepeats); },
       once},
      {"Alt+Shift+A on a button", form.btnPlain,
       [&] { ui::testing::HoldAccelerator(form, 'a', {.Shift = true}, kRepeats); }, once},
      {"Space", form.btnAlpha,
       [&] { ui::testing::HoldKey(*form.btnAlpha, ui::testing::TKey::Space, kRepeats); }, once},
      {"Enter", form.btnAlpha,
       [&] { ui::testing::HoldKey(*form.btnAlpha, ui::testing::TKey::Enter, kRepeats); },
       std::vector<std::string>(kRepeats + 1, "alpha")},
  };
  for (const TCase& c : cases) {
    events.clear();
    c.Focus->SetFocus();
    c.Hold();
    ui::testing::ProcessEvents();
    EXPECT_EQ(events, c.Presses) << c.Held << " held";
  }
  EXPECT_EQ(ui::testing::MemoText(*EventsForm->Memo1), "") << "the letter reached the memo";
}

TEST_F(FormEvents, DialogFrameIsFixedWithOnlyTheSystemMenuAndCloseBox) {
  // The table sets no border style or icons, so this pins down the defaults, along with its
  // caption and client size.
  ui::testing::ExpectFixedDialog(*EventsForm, "Events", 300, 200);
}

// Has no controls or handlers, as only the frame matters. Its table isn't const like the one
// above, because the test writes to it.
class TFramedForm : public ui::TForm {
 public:
  static ui::TFormLayout<TFramedForm> Layout;  // each case sets its frame
};
ui::TFormLayout<TFramedForm> TFramedForm::Layout{.Controls = {}, .Properties = {.Caption = "Framed"}};

// A centred window's outer frame lies in the middle of the work area, however the area is placed
// and whether the window fits or not.
TEST(FormFrame, CentredWindowLiesInTheMiddleOfTheArea) {
  const struct {
    ui::TBounds area;
    std::int32_t width, height;
    ui::TPoint at;
  } cases[] = {
      {{0, 0, 1000, 800}, 200, 100, {400, 350}},
      {{0, 0, 1001, 801}, 200, 100, {400, 350}},    // an odd pixel left over goes to the right and bottom
      {{50, 30, 1000, 800}, 200, 100, {450, 380}},  // a task bar at the top or left moves the area
      {{-1920, 0, 1920, 1080}, 1920, 1080, {-1920, 0}},
      {{0, 0, 640, 480}, 800, 600, {-80, -60}},  // too large: out on both sides alike
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::native::CentredIn(c.area, c.width, c.height), c.at)
        << c.area.Left << "," << c.area.Top << " " << c.area.Width << "x" << c.area.Height;
}

// The title bar shows the boxes the icons ask for, but a dialog frame none to minimise or maximise.
TEST(FormFrame, TitleBarHasTheBoxesTheIconsAskForButADialogNeitherSizeBox) {
  using enum ui::TBorderStyle;
  const struct {
    ui::TBorderStyle style;
    ui::TBorderIcons icons;
    bool systemMenu, minimize, maximize;
  } cases[] = {
      {bsDialog, {true, true, true}, true, false, false},    // the dialog frame overrules the icons
      {bsDialog, {false, true, true}, false, false, false},  // not even a close box
      {bsSingle, {true, true, true}, true, true, true},      // any other frame shows them
      {bsSingle, {true, true, false}, true, true, false},    // each box on its own
      {bsSizeable, {true, false, true}, true, false, true},
  };
  for (const auto& c : cases) {
    // Both properties must be set before CreateForm, which builds the window from them; setting
    // both on each pass keeps one case from leaking into the next.
    TFramedForm::Layout.Properties.BorderStyle = c.style;
    TFramedForm::Layout.Properties.BorderIcons = c.icons;
    TFramedForm* form = nullptr;
    ui::TApplication::Instance().CreateForm(form);
    const ui::testing::TWindowFacts facts = ui::testing::FactsOf(*form);
    // Names the failing case, with the icons as digits: system menu and minimise without maximise
    // reads "icons 110".
    const std::string which = "style " + std::to_string(static_cast<int>(c.style)) + ", icons " +
                              std::to_string(c.icons.biSystemMenu) + std::to_string(c.icons.biMinimize) +
                              std::to_string(c.icons.biMaximize);
    // These are EXPECTs, so a mismatch still reaches DestroyForms below, which must run while the
    // local `form` pointer it resets is alive.
    EXPECT_EQ(facts.SystemMenu, c.systemMenu) << which;
    EXPECT_EQ(facts.MinimizeButton, c.minimize) << which;
    EXPECT_EQ(facts.MaximizeButton, c.maximize) << which;
    ui::TApplication::Instance().DestroyForms();
  }
}

}  // namespace
