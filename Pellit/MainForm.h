#pragma once

#include <memory>

#include "IntfUnit.h"
#include "runtime/Counted.h"
#include "runtime/InterfaceList.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace pellit {

class TForm1 : public ui::TForm {
 public:
  ui::TButton* btnNewSquare = nullptr;
  ui::TButton* btnNewMark = nullptr;
  ui::TButton* btnClear = nullptr;
  ui::TButton* btnNudgeLeft = nullptr;
  ui::TButton* btnNudgeRight = nullptr;
  ui::TButton* btnNudgeUp = nullptr;
  ui::TButton* btnNudgeDown = nullptr;
  ui::TButton* btnGrow = nullptr;
  ui::TBevel* Bevel1 = nullptr;
  ui::TPaintBox* PaintBox1 = nullptr;

  void FormCreate(runtime::TObject* Sender);
  void FormDestroy(runtime::TObject* Sender);
  void btnNewSquareClick(runtime::TObject* Sender);
  void btnNewMarkClick(runtime::TObject* Sender);
  void btnClearClick(runtime::TObject* Sender);
  void btnNudgeLeftClick(runtime::TObject* Sender);
  void btnNudgeRightClick(runtime::TObject* Sender);
  void btnNudgeUpClick(runtime::TObject* Sender);
  void btnNudgeDownClick(runtime::TObject* Sender);
  void btnGrowClick(runtime::TObject* Sender);
  void PaintBox1Paint(runtime::TObject* Sender);

  // For tests, which define them (tests/Pellit/MainFormForTesting.cpp): the list as the handlers
  // leave it, and a way to put entries in it that the buttons never make.
  const runtime::TInterfaceList& ShapesForTesting() const;
  void AppendForTesting(runtime::Borrowed<runtime::IUnknown> Shape);

  static const ui::TFormLayout<TForm1> Layout;

 private:
  void ClearShapes();
  // The nudge handlers' walk: Nudge on every shape, through its IMovable.
  void NudgeShapes(void (IMovable::*Nudge)());

  std::unique_ptr<runtime::TInterfaceList> FShapes;
};

// The main window; set when the program creates it.
extern TForm1* Form1;

}  // namespace pellit
