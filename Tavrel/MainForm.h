#pragma once

#include <string>

#include "runtime/Guid.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace tavrel {

class TForm1 : public ui::TForm {
 public:
  ui::TButton* btnGenerate = nullptr;
  ui::TMemo* Memo1 = nullptr;

  void btnGenerateClick(runtime::TObject* Sender);

  static const ui::TFormLayout<TForm1> Layout;
};

extern TForm1* Form1;

// The GUID's 38-character text form, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Raises
// com::EOleSysError with the library's status when the conversion fails.
std::string GuidToText(const runtime::TGUID& guid);

}  // namespace tavrel
