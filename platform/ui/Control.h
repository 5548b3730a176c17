#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Graphics.h"
#include "runtime/InterfacedObject.h"

class QWidget;

namespace ui {

class TForm;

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

  // The native widget; only the window library itself uses it.
  QWidget* Widget() const { return FWidget; }

 protected:
  TControl(TForm& parent, std::string name, QWidget* widget, const TBounds& bounds);

 private:
  TForm& FParent;
  std::string FName;
  QWidget* FWidget;
};

}  // namespace ui
