/*
 * Declares the Qt side of the library's native interfaces: a factory that makes the application,
 * forms, controls and canvases, and the classes it makes them from. Forms and controls each wrap a
 * QWidget, while the canvas wraps a raster image in memory and involves no widget. The inline
 * functions at the end lead from a library object or its native interface down to the Qt class,
 * and from there to the widget, for code that needs Qt itself.
 */
#pragma once

// Inside the window library's Qt realisation only: its native objects and what they hold.

#include <QApplication>
#include <QWidget>
#include <memory>

#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/native/Realisation.h"
#include "ui/raster/Raster.h"

namespace ui {

// Holds no state of its own, so its methods can all be const: whatever they create belongs to the
// caller through the returned pointer.
class TQtRealisation final : public native::TRealisation {
 public:
  std::string ProgramFile(int argc, char** argv) const override;
  std::unique_ptr<native::TApplication> StartApplication(int& argc, char** argv, const std::string& title,
                                                         native::TApplicationEvents& events) const override;
  std::unique_ptr<native::TForm> CreateForm(native::TApplication& application,
                                            native::TFormEvents& events) const override;
  std::unique_ptr<native::TControl> CreateButton(native::TForm& parent, native::TControlEvents& events,
                                                 const std::string& caption,
                                                 const TBounds& bounds) const override;
  std::unique_ptr<native::TControl> CreateBevel(native::TForm& parent, native::TControlEvents& events,
                                                const TBounds& bounds) const override;
  std::unique_ptr<native::TControl> CreateMemo(native::TForm& parent, native::TControlEvents& events,
                                               const TBounds& bounds) const override;
  std::unique_ptr<native::TText> CreateMemoText(native::TControl& memo) const override;
  std::unique_ptr<native::TControl> CreatePaintBox(native::TForm& parent, native::TControlEvents& events,
                                                   const TBounds& bounds) const override;
  std::unique_ptr<native::TCanvas> CreateCanvas() const override;
  TColor SystemColor(TColor systemColor) const override;
  char32_t LowerCaseOf(char32_t character) const override;
};

class TQtApplication final : public native::TApplication {
 public:
  // QApplication refers to the caller's argc and argv for as long as it lives, so both have to
  // outlive this object.
  TQtApplication(int& argc, char** argv, native::TApplicationEvents& events);
  ~TQtApplication() override;

  void RunLoop() override;
  void EndLoop() override;
  void ShowErrorBox(const std::string& title, const std::string& text, const native::TForm* owner) override;
  void Post(std::function<void()> action) override;

 private:
  // Qt wants its application object in place before the first widget is made and until the last
  // one is gone, so forms and controls must live within the lifetime of this object.
  std::unique_ptr<QApplication> FQt;
};

class TQtForm final : public native::TForm {
 public:
  explicit TQtForm(native::TFormEvents& events);
  // Const, yet it gives a window that can be changed: the form's constness does not reach through
  // the pointer. WindowOf relies on this to work from a const form.
  QWidget& Window() const { return *FWindow; }

  void Apply(const TFormProperties& properties, const native::TTitleBoxes& boxes,
             native::TFormRole role) override;
  void SetTabOrder(const std::vector<native::TControl*>& order) override;
  void Show(bool centred) override;
  void Close() override;
  bool Visible() const override;

 private:
  std::unique_ptr<QWidget> FWindow;
};

// A control's widget, owned here.
class TQtControl final : public native::TControl {
 public:
  // Takes the widget over and must not be given null, since Widget() dereferences it unchecked.
  // Nothing else about the widget is set here, neither its place nor its name.
  explicit TQtControl(QWidget* widget) : FWidget(widget) {}
  // A copy would be a second owner of the same widget.
  TQtControl(const TQtControl&) = delete;
  TQtControl& operator=(const TQtControl&) = delete;
  ~TQtControl() override;
  QWidget& Widget() const { return *FWidget; }

  void SetName(const std::string& name) override;
  void Place(const TBounds& bounds) override;
  TBounds Bounds() const override;
  bool Focused() const override;
  bool FocusOfWindow() const override;
  void SetFocus() override;
  void Invalidate() override;
  void AccessibleNameChanged(const std::string& name) override;

 private:
  // A raw pointer, because the widget can have a second owner in Qt: a paint box is made as a
  // child of its form's window, and Qt deletes children along with their parent. Once that window
  // is destroyed, this no longer points to a widget.
  QWidget* FWidget;
};

// Drawn with our own rasteriser: Qt's line drawing follows other rules.
class TQtCanvas final : public native::TCanvas {
 public:
  // Refers to the canvas's own image, not a copy: later drawing shows in it, and it must not be
  // used after the canvas is gone.
  const TRasterImage& Image() const { return FImage; }

  void SetSize(std::int32_t width, std::int32_t height) override { FImage.SetSize(width, height); }
  std::int32_t Width() const override { return FImage.Width(); }
  std::int32_t Height() const override { return FImage.Height(); }
  TColor Pixel(std::int32_t x, std::int32_t y) const override { return FImage.Pixel(x, y); }
  void Line(TPoint from, TPoint to, TColor pen) override { FImage.Line(from, to, pen); }
  void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, TColor pen,
                 TColor brush) override {
    FImage.Rectangle(left, top, right, bottom, pen, brush);
  }
  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
            TColor color) override {
    FImage.Fill(left, top, right, bottom, color);
  }

 private:
  TRasterImage FImage;
};

// The casts here and below are not checked at run time. They hold because a program's native
// objects come from one realisation; an object made by another would give undefined behaviour.
inline TQtForm& NativeOf(const TForm& form) { return static_cast<TQtForm&>(form.Native()); }
inline TQtControl& NativeOf(const TControl& control) { return static_cast<TQtControl&>(control.Native()); }
// Stays const, unlike the form and control versions, so a caller can read the image but not draw
// on it.
inline const TQtCanvas& NativeOf(const TCanvas& canvas) {
  return static_cast<const TQtCanvas&>(canvas.Native());
}

// The widget of a control, for the realisation's own code and its test support; those of the
// library's own objects for the test support only.
inline QWidget& WidgetOf(const TControl& control) { return NativeOf(control).Widget(); }
inline QWidget& WindowOf(const TForm& form) { return NativeOf(form).Window(); }
inline QWidget& WindowOf(const native::TForm& form) { return static_cast<const TQtForm&>(form).Window(); }
inline QWidget& WidgetOf(const native::TControl& control) {
  return static_cast<const TQtControl&>(control).Widget();
}
inline const TQtCanvas& NativeOf(const native::TCanvas& canvas) {
  return static_cast<const TQtCanvas&>(canvas);
}

}  // namespace ui
