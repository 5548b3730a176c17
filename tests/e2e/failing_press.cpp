// A fixed-size window whose button always fails, beside a text box: for the end-to-end tests of
// the error box, which belongs to the window, and of a maximise while the caret blinks.
#include "runtime/Exceptions.h"
#include "ui/Application.h"
#include "ui/Layout.h"

namespace {

class TFailingForm;
TFailingForm* FailingForm = nullptr;

class TFailingForm : public ui::TForm {
 public:
  ui::TButton* btnFail = nullptr;
  ui::TMemo* Memo1 = nullptr;

  void btnFailClick(runtime::TObject*) { throw runtime::EIntfCastError(); }

  static const ui::TFormLayout<TFailingForm> Layout;
};

// clang-format off: a table, aligned by hand
const ui::TFormLayout<TFailingForm> TFailingForm::Layout{
    .Controls = {
        ui::Button(&TFailingForm::btnFail, "btnFail", {8,   8, 97,  25},  "&Fail", 0, &TFailingForm::btnFailClick),
        ui::Memo(  &TFailingForm::Memo1,   "Memo1",   {120, 8, 233, 193},          1, "Notes"),
    },
    .Properties = {.Caption = "Failing Press",
                   .ClientWidth = 365,
                   .ClientHeight = 209,
                   .BorderIcons = {.biSystemMenu = true, .biMinimize = false, .biMaximize = false}},
};
// clang-format on

}  // namespace

int main(int argc, char* argv[]) {
  ui::TApplication Application(argc, argv);
  Application.CreateForm(FailingForm);
  return Application.Run();
}
