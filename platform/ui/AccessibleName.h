#pragma once

// Inside the window library only: how a realisation hears of a control's new accessible name
// (TControl::SetAccessibleName), to pass it on to its native control.

namespace ui {

class TControl;

// The realisation installs its sink when the application starts; without one a name is only
// kept, for the realisation to read from the control when it needs it.
using TAccessibleNameSink = void (*)(TControl& control);

// Nil removes the sink.
void SetAccessibleNameSink(TAccessibleNameSink sink) noexcept;

}  // namespace ui
