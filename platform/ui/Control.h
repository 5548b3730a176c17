#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Graphics.h"
#include "runtime/InterfacedObject.h"

namespace ui {

class TForm;
namespace native {
class TControl;
class TControlEvents;
}  // namespace native

// An event handler receives the control that raised the event (Sender).
using TNotifyEvent = std::function<void(runtime::TObject* Sender)>;

struct TBounds {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  friend constexpr bool operator==(const TBounds&, const TBounds&) = default;
};

// A control on a form: created by the form from its layout, owned and destroyed by the form.
class TControl : public runtime::TObject {
 public:
  ~TControl() override;

  const std::string& Name() const { return FName; }
  TBounds BoundsRect() const;
  TForm& Parent() const { return FParent; }
  bool Focused() const;
  void SetFocus();

  // What assistive tools call the control where it shows no caption to be called by; "" for none.
  const std::string& AccessibleName() const { return FAccessibleName; }
  void SetAccessibleName(const std::string& name);

  // The realisation's control; only the window library itself uses it.
  native::TControl& Native() const { return *FNative; }

 protected:
  // Each kind of control has the realisation make its native control, with the events it tells
  // this control through, and hands it over, to be named and placed.
  using TNativeMaker = std::function<std::unique_ptr<native::TControl>(native::TControlEvents& events)>;
  TControl(TForm& parent, std::string name, const TNativeMaker& makeNative, const TBounds& bounds);

 private:
  TForm& FParent;
  std::string FName;
  std::unique_ptr<native::TControlEvents> FEvents;  // outlives the native control
  std::unique_ptr<native::TControl> FNative;
  std::string FAccessibleName;
};

}  // namespace ui
