/*
 * Shows in a memo when a formatted integer dies, depending on how it is held. Each button handler
 * creates one or two objects, prints text obtained from them and then writes an end line, while
 * the destructors log to the same memo through Form1. Where the destroy line lands relative to the
 * end line therefore shows when the object's life ended. Handlers either keep a raw pointer and
 * call Free themselves, or let counted references release the object.
 */
#include "MainForm.h"

namespace mossick {

using runtime::Borrowed;
using runtime::Counted;
using runtime::Create;

TForm1* Form1 = nullptr;

// clang-format off: a table, aligned by hand
const ui::TFormLayout<TForm1> TForm1::Layout{
    .Controls = {
        //         field                        name                  left top  width height  caption                   tab handler, spoken name
        ui::Button(&TForm1::btnAsObject,        "btnAsObject",        {8,   8,   129, 25},    "Create as Object",       0,  &TForm1::btnAsObjectClick),
        ui::Memo(  &TForm1::Memo1,              "Memo1",              {160, 8,   177, 241},                             1,  "Log"),
        ui::Button(&TForm1::btnAsInterface,     "btnAsInterface",     {8,   40,  129, 25},    "Create as Interface",    2,  &TForm1::btnAsInterfaceClick),
        ui::Button(&TForm1::btnExplicitDestroy, "btnExplicitDestroy", {8,   80,  129, 25},    "Explicit Destroy",       3,  &TForm1::btnExplicitDestroyClick),
        ui::Button(&TForm1::btnFunction,        "btnFunction",        {8,   120, 129, 25},    "Function Call",          4,  &TForm1::btnFunctionClick),
        ui::Button(&TForm1::btnConstFunction,   "btnConstFunction",   {8,   152, 129, 25},    "Function Call - Const",  5,  &TForm1::btnConstFunctionClick),
    },
    .Properties = {.Caption = "Interface Demo", .ClientWidth = 347, .ClientHeight = 255},
};
// clang-format on

void TForm1::btnAsObjectClick(runtime::TObject*) {
  TFormattedInteger* MyInt = Create<TFormattedInteger>(12);
  Memo1->Lines().Add(MyInt->FormattedString());
  MyInt->Free();
  Memo1->Lines().Add("End of Procedure");
  Memo1->Lines().Add("");
}

void TForm1::btnAsInterfaceClick(runtime::TObject*) {
  // The reference is released when the handler returns, so the destroy lines appear below "End of
  // Procedure" and the blank line.
  Counted<IFormattedInteger> MyInt = Create<TFormattedHexInteger>(1537);
  Memo1->Lines().Add(MyInt->FormattedString());
  Memo1->Lines().Add("End of Procedure");
  Memo1->Lines().Add("");
}

void TForm1::btnExplicitDestroyClick(runtime::TObject*) {
  Counted<IFormattedInteger> MyInt = Create<TFormattedInteger>(3);
  Memo1->Lines().Add(MyInt->FormattedString());
  // Drops the only reference, so the destroy line comes before "End of Procedure".
  MyInt = nullptr;
  Memo1->Lines().Add("End of Procedure");
  Memo1->Lines().Add("");
}

void TForm1::btnFunctionClick(runtime::TObject*) {
  Counted<IFormattedInteger> MyInt;
  // No variable keeps this object: the parameter's reference is its last, and it dies with the
  // call.
  ShowName(Create<TFormattedInteger>(27));
  MyInt = Create<TFormattedHexInteger>(2047);
  // MyInt holds a reference of its own, so this object survives the call and lasts until the
  // handler returns.
  ShowName(MyInt);
  Memo1->Lines().Add("End of Procedure");
  Memo1->Lines().Add("");
}

void TForm1::btnConstFunctionClick(runtime::TObject*) {
  TFormattedInteger* MyInt = Create<TFormattedInteger>(27);
  // ShowName would not do here: its parameter would be the last reference and would destroy the
  // object before Free.
  ShowNameConst(MyInt);
  MyInt->Free();
  Memo1->Lines().Add("End of Procedure");
  Memo1->Lines().Add("");
}

void TForm1::ShowName(Counted<IFormattedInteger> Intf) { Memo1->Lines().Add(Intf->GetName()); }

void TForm1::ShowNameConst(Borrowed<IFormattedInteger> Intf) { Memo1->Lines().Add(Intf->GetName()); }

}  // namespace mossick
