// A window whose paint always fails, after drawing a line, and a button that asks for a repaint:
// for the end-to-end test of how often its error box shows.
#include "runtime/Exceptions.h"
#include "ui/Application.h"
#include "ui/Layout.h"

namespace {

class TFailingForm;
TFailingForm* FailingForm = nullptr;

class TFailingForm : public ui::TForm {
 public:
  ui::TPaintBox* PaintBox1 = nullptr;
  ui::TButton* btnRepaint = nullptr;

  void PaintBox1Paint(runtime::TObject*) {
    ui::TCanvas& canvas = PaintBox1->Canvas();
    canvas.Pen.Color = ui::clRed;
    canvas.MoveTo(0, 20);
    canvas.LineTo(PaintBox1->BoundsRect().Width, 20);
    throw runtime::EIntfCastError();
  }
  void btnRepaintClick(runtime::TObject*) { PaintBox1->Invalidate(); }

  static const ui::TFormLayout<TFailingForm> Layout;
};

// The paint box fills most of the window, so that the error box, centred as the window is,
// covers part of it.
const ui::TFormLayout<TFailingForm> TFailingForm::Layout{
    .Controls =
        {
            ui::PaintBox(&TFailingForm::PaintBox1, "PaintBox1", {8, 8, 384, 250},
                         &TFailingForm::PaintBox1Paint),
            ui::Button(&TFailingForm::btnRepaint, "btnRepaint", {8, 267, 89, 25}, "&Repaint", 0,
                       &TFailingForm::btnRepaintClick),
        },
    .Properties = {.Caption = "Failing Paint", .ClientWidth = 400, .ClientHeight = 300},
};

}  // namespace

int main(int argc, char* argv[]) {
  ui::TApplication Application(argc, argv);
  Application.CreateForm(FailingForm);
  return Application.Run();
}
