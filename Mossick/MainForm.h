#pragma once

#include "IntfUnit.h"
#include "runtime/Counted.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace mossick {

class TForm1 : public ui::TForm {
 public:
  ui::TButton* btnAsObject = nullptr;
  ui::TMemo* Memo1 = nullptr;
  ui::TButton* btnAsInterface = nullptr;
  ui::TButton* btnExplicitDestroy = nullptr;
  ui::TButton* btnFunction = nullptr;
  ui::TButton* btnConstFunction = nullptr;

  void btnAsObjectClick(runtime::TObject* Sender);
  void btnAsInterfaceClick(runtime::TObject* Sender);
  void btnExplicitDestroyClick(runtime::TObject* Sender);
  void btnFunctionClick(runtime::TObject* Sender);
  void btnConstFunctionClick(runtime::TObject* Sender);

  // Counts its own copy of the reference for the call; the object dies here if that copy was
  // the last reference.
  void ShowName(runtime::Counted<IFormattedInteger> Intf);
  // Not counted: the caller keeps the object alive.
  void ShowNameConst(runtime::Borrowed<IFormattedInteger> Intf);

  static const ui::TFormLayout<TForm1> Layout;
};

// The main window; the destructors of the formatted integers log through it.
extern TForm1* Form1;

}  // namespace mossick
