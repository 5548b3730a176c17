/*
 * Tests how the application names itself and how it reports exceptions that escape an event
 * handler. Two table-driven tests pin the text rules, one for the title taken from a program path
 * and one for the final full stop in an error box. The fixture then creates a real form, whose
 * button handler throws whatever the current case stored in it, and inspects the box that a mouse
 * click brings up. That box joins both rules, since its text and its title are checked together.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "runtime/Counted.h"
#include "runtime/Exceptions.h"
#include "runtime/Implements.h"
#include "ui/Application.h"
#include "ui/testing/UiTesting.h"

namespace {

using ui::testing::ClickWithMouse;
using ui::testing::ErrorBoxesDuring;

// The directory goes first, so the dot in "/opt/x.y/PELLIT.tar.gz" does not count and PELLIT
// becomes "Pellit". The first letter keeps its case, so "gRAPHICS" gives "graphics". A name that
// starts with a full stop leaves an empty title.
TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstFullStopInLowerCaseAfterTheFirstLetter) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/local/bin/Mossick", "Mossick"},
      {"TAVREL.EXE", "Tavrel"},
      {"/opt/x.y/PELLIT.tar.gz", "Pellit"},
      {"relative/dir/gRAPHICS", "graphics"},
      {"a", "a"},
      {"/home/user/.hidden", ""},
      {"", ""},
      {"XÉNA.exe", "Xéna"},    // Latin beyond ASCII
      {"ΣΟΦΙΑ.exe", "Σοφια"},  // Greek
      {"ÉCOLE", "École"},      // a first letter of two bytes stays as it is
      {"7ZIP.exe", "7zip"},    // a digit first
      {"𐐀𐐀", "𐐀𐐨"},            // U+10400 beyond the basic plane: a surrogate pair in UTF-16
      {"XİX", "Xİx"},          // U+0130, whose full mapping is two characters: one stays one
      {"A\xFF"
       "B",
       "A\uFFFD"
       "b"},  // a byte that is no UTF-8: the replacement character
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ui::ApplicationTitleFor(path), title) << path;
}

// The last character decides by its code: "/" (0x2F) lies just above "." (0x2E) and gains a stop,
// while ")" (0x29), "," (0x2C) and a space do not. Empty text stays empty.
TEST(ErrorBoxText, GainsAFullStopOnlyAfterCharactersAboveTheFullStop) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"Interface not supported", "Interface not supported."},
      {"OLE error 8007000E", "OLE error 8007000E."},
      {"Done.", "Done."},
      {"List index out of bounds (5)", "List index out of bounds (5)"},
      {"Wait,", "Wait,"},
      {"Stop!", "Stop!"},
      {"path/", "path/."},
      {"trailing space ", "trailing space "},
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(ui::ErrorBoxText(message), shown) << message;
}

// A counted object whose life the tests watch.
class TProbe : public runtime::TInterfacedObject {};

class TFailingForm : public ui::TForm {
 public:
  ui::TButton* btnThrow = nullptr;
  ui::TButton* btnOk = nullptr;
  std::function<void()> Failure = [] { throw runtime::EIntfCastError(); };
  int OkClicks = 0;

  void btnThrowClick(runtime::TObject*) {
    // Held across the throw, so only stack unwinding can release the probe; the test sees a leak
    // as a raised live count.
    runtime::Counted<runtime::IUnknown> held = runtime::Create<TProbe>();
    Failure();
  }
  void btnOkClick(runtime::TObject*) { ++OkClicks; }

  static const ui::TFormLayout<TFailingForm> Layout;
};

// clang-format off: a table, one control a row
const ui::TFormLayout<TFailingForm> TFailingForm::Layout{
    .Controls = {
        ui::Button(&TFailingForm::btnThrow, "btnThrow", {8, 8, 80, 25}, "Throw", 0, &TFailingForm::btnThrowClick),
        ui::Button(&TFailingForm::btnOk, "btnOk", {8, 40, 80, 25}, "OK", 1, &TFailingForm::btnOkClick),
    },
    .Properties = {.Caption = "Failing", .ClientWidth = 200, .ClientHeight = 100},
};
// clang-format on

class EscapedExceptions : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TApplication::Instance().CreateForm(form);
    form->Show();
  }
  // The form tests expect DestroyForms to null the variable given to CreateForm, so it runs here,
  // while the fixture's member still exists.
  void TearDown() override { ui::TApplication::Instance().DestroyForms(); }
  TFailingForm* form = nullptr;
};

TEST_F(EscapedExceptions, ShowTheErrorBoxReleaseTheHandlersReferencesAndTheProgramGoesOn) {
  struct Case {
    const char* Name;
    std::function<void()> Failure;
    const char* Shown;
  };
  const Case cases[] = {
      {"platform exception", [] { throw runtime::EIntfCastError(); }, "Interface not supported."},
      {"message ending in a bracket", [] { throw runtime::EListError::IndexOutOfBounds(5); },
       "List index out of bounds (5)"},
      {"out of memory", [] { throw std::bad_alloc(); }, "Out of memory."},
      {"standard exception", [] { throw std::runtime_error("disk full"); }, "disk full."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    form->Failure = c.Failure;
    // Taken once the form exists and before the click, so the handler's probe is what could shift
    // the count.
    const auto live = runtime::TInterfacedObject::LiveInstancesForTesting();
    const auto boxes = ErrorBoxesDuring([&] { ClickWithMouse(*form->btnThrow); });
    // Stops the test here, because the checks below index the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, c.Shown);
    EXPECT_EQ(boxes[0].Title, ui::TApplication::Instance().Title());
    EXPECT_TRUE(boxes[0].ErrorIcon);
    EXPECT_EQ(boxes[0].Buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(boxes[0].OwnedByMainForm);
    EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), live)
        << "the handler's reference was not released";
  }
  // After four escaped exceptions the same form must still dispatch a click.
  ClickWithMouse(*form->btnOk);
  EXPECT_EQ(form->OkClicks, 1);
}

TEST(ApplicationObject, TitleComesFromTheProgramFile) {
  // Depends on the test executable being named ui_tests, with any extension cut off.
  EXPECT_EQ(ui::TApplication::Instance().Title(), "ui_tests");
}

}  // namespace
