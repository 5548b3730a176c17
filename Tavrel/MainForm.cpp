#include "MainForm.h"

#include <memory>

#include "com/GuidGenerator.h"
#include "com/GuidText.h"
#include "com/OleError.h"
#include "com/TaskMemory.h"
#include "com/WideText.h"

namespace tavrel {

TForm1* Form1 = nullptr;

// clang-format off: a table, aligned by hand
const ui::TFormLayout<TForm1> TForm1::Layout{
    .Controls = {
        //         field                 name           left top width height  caption          tab handler, spoken name
        ui::Button(&TForm1::btnGenerate, "btnGenerate", {8,   8,  97,   25},   "Generate GUID", 0,  &TForm1::btnGenerateClick),
        ui::Memo(  &TForm1::Memo1,       "Memo1",       {120, 8,  233,  193},                   1,   "GUIDs"),
    },
    .Properties = {.Caption = "GUID Generator",
                   .ClientWidth = 365,
                   .ClientHeight = 209,
                   .BorderStyle = ui::TBorderStyle::bsDialog,
                   .BorderIcons = {.biSystemMenu = true, .biMinimize = false, .biMaximize = false},
                   .Position = ui::TPosition::poScreenCenter,
                   .Color = ui::clBtnFace,
                   .Font = {.Name = "MS Sans Serif", .Height = -11, .Color = ui::clWindowText},
                   .PixelsPerInch = 96},
};
// clang-format on

namespace {
struct TTaskMemFree {
  void operator()(char16_t* text) const noexcept { com::CoTaskMemFree(text); }
};
}  // namespace

std::string GuidToText(const runtime::TGUID& guid) {
  char16_t* text = nullptr;
  com::OleCheck(com::StringFromCLSID(guid, &text));
  // Released once, after the copy is made, and also when making the copy fails.
  const std::unique_ptr<char16_t, TTaskMemFree> buffer(text);
  return com::WideTextToString(buffer.get());
}

void TForm1::btnGenerateClick(runtime::TObject*) {
  runtime::TGUID guid;
  // After a failed generation the GUID is no new one: it is reported as a failed conversion
  // is, rather than shown as if it were a result.
  com::OleCheck(com::CoCreateGuid(&guid));
  const std::string text = GuidToText(guid);
  Memo1->Lines().Add(text);
}

}  // namespace tavrel
