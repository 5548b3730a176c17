#pragma once

// Inside the window library's Qt realisation only: what its native objects hold.

#include <QApplication>
#include <QWidget>
#include <memory>

#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/raster/Raster.h"

namespace ui {

class TApplication::TNative {
 public:
  TNative(int& argc, char** argv);
  QApplication& Qt() { return *FQt; }

 private:
  std::unique_ptr<QApplication> FQt;
};

class TForm::TNative {
 public:
  explicit TNative(TForm& owner);
  QWidget& Window() const { return *FWindow; }

 private:
  std::unique_ptr<QWidget> FWindow;
};

// A control's widget, owned here; a kind of control may keep more beside it.
class TControl::TNative {
 public:
  explicit TNative(QWidget* widget) : FWidget(widget) {}
  virtual ~TNative();
  QWidget& Widget() const { return *FWidget; }

 private:
  QWidget* FWidget;
};

class TCanvas::TNative {
 public:
  TRasterImage Image;
};

// The widget of a control, for the realisation's own code and its test support.
inline QWidget& WidgetOf(const TControl& control) { return control.Native().Widget(); }
inline QWidget& WindowOf(const TForm& form) { return form.Native().Window(); }

}  // namespace ui
