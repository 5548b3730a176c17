/*
 * Turns a stored layout into a working window. Load applies the properties, then goes through the
 * rows in order: Add creates each control and puts it in the form's owned list, and Load points
 * the form class's field at it and binds its handler. Tab stops are set once all controls exist,
 * and the create handler runs last, so it can use every field the layout fills.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Bevel.h"
#include "Button.h"
#include "Control.h"
#include "Layout.h"
#include "Memo.h"
#include "PaintBox.h"

namespace ui {

namespace native {
class TForm;
class TFormEvents;
}  // namespace native

// A top-level window built from a stored layout. The form owns its controls.
class TForm : public runtime::TObject {
 public:
  ~TForm() override;

  std::string Caption() const { return FProperties.Caption; }
  const TFormProperties& Properties() const { return FProperties; }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return FControls; }
  TControl* FindControl(const std::string& name) const;
  TControl* ActiveControl() const;

  void Show();
  void Close();
  bool Visible() const;

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

  // The realisation's window; only the window library itself uses it.
  native::TForm& Native() const { return *FNative; }

  // Builds the controls of `layout` into `form`, binds their fields and handlers, then runs
  // the create handler.
  template <class F>
  static void Load(F& form, const TFormLayout<F>& layout);

  // Runs the destroy handler; the owner calls it before destroying the form.
  void BeforeDestruction();

 protected:
  TForm();

 private:
  void Apply(const TFormProperties& properties);
  template <class T>
  T& Add(const char* name, const TBounds& bounds, const char* caption);
  void SetTabOrder(const std::vector<TControl*>& order);
  void RunCreate();

  TFormProperties FProperties;
  std::unique_ptr<native::TFormEvents> FEvents;  // outlives the native window
  std::unique_ptr<native::TForm> FNative;
  // In creation order. This list owns the controls; the fields that Load fills only point at them.
  std::vector<std::unique_ptr<TControl>> FControls;
  bool FDestroying = false;
};

template <class T>
T& TForm::Add(const char* name, const TBounds& bounds, const char* caption) {
  std::unique_ptr<T> control;
  // Only a button's constructor takes a caption, so for other kinds the row's caption is not used.
  if constexpr (std::is_same_v<T, TButton>)
    control = std::make_unique<T>(*this, name, bounds, caption);
  else
    control = std::make_unique<T>(*this, name, bounds);
  T& result = *control;
  // The vector holds pointers, so when it grows the controls stay where they are and the returned
  // reference remains valid.
  FControls.push_back(std::move(control));
  return result;
}

template <class F>
void TForm::Load(F& form, const TFormLayout<F>& layout) {
  static_assert(std::is_base_of_v<TForm, F>);
  // Through the base reference the calls below reach TForm's own members, even if F declares the
  // same names.
  TForm& self = form;
  self.Apply(layout.Properties);
  std::vector<std::pair<std::int32_t, TControl*>> tabStops;
  for (const TControlRow<F>& row : layout.Controls) {
    // The kind of member pointer in the row picks the control: a TButton* field gives T = TButton.
    std::visit(
        [&](auto field) {
          using T = std::remove_pointer_t<std::remove_reference_t<decltype(form.*field)>>;
          T& control = self.Add<T>(row.Name, row.Bounds, row.Caption);
          form.*field = &control;
          if (row.AccessibleName != nullptr && *row.AccessibleName != '\0')
            control.SetAccessibleName(row.AccessibleName);
          if (row.Handler != nullptr) {
            TNotifyEvent handler = [&form, h = row.Handler](runtime::TObject* sender) { (form.*h)(sender); };
            // Only buttons and paint boxes take the row's handler; on a memo or bevel row it is
            // dropped.
            if constexpr (std::is_same_v<T, TButton>)
              control.OnClick = std::move(handler);
            else if constexpr (std::is_same_v<T, TPaintBox>)
              control.OnPaint = std::move(handler);
          }
          if (row.TabOrder != NoTabStop) tabStops.emplace_back(row.TabOrder, &control);
        },
        row.Field);
  }
  // Rows A, B, C with tab orders 2, 0, 1 give B, C, A. std::sort keeps no order between equal
  // numbers, so each stop needs its own.
  std::sort(tabStops.begin(), tabStops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TControl*> order;
  for (const auto& stop : tabStops) order.push_back(stop.second);
  self.SetTabOrder(order);
  // Without a handler in the layout, an OnCreate the form already has stays in place.
  if (layout.OnCreate != nullptr)
    self.OnCreate = [&form, h = layout.OnCreate](runtime::TObject* sender) { (form.*h)(sender); };
  if (layout.OnDestroy != nullptr)
    self.OnDestroy = [&form, h = layout.OnDestroy](runtime::TObject* sender) { (form.*h)(sender); };
  self.RunCreate();
}

}  // namespace ui
