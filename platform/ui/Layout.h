#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "Control.h"
#include "Graphics.h"

namespace ui {

class TButton;
class TMemo;
class TPaintBox;
class TBevel;

enum class TBorderStyle { bsDialog, bsSingle, bsSizeable };
enum class TPosition { poScreenCenter, poDesigned };

struct TBorderIcons {
  bool biSystemMenu = true;
  bool biMinimize = false;
  bool biMaximize = false;
};

// A handler is a member function of the form class, so a wrong name fails to compile.
template <class F>
using THandler = void (F::*)(runtime::TObject* Sender);

inline constexpr std::int32_t NoTabStop = -1;

// One control of a stored layout: its kind (the type of the form's field), name, position,
// size, caption, tab order, handler (OnClick of a button, OnPaint of a paint box) and the name
// assistive tools announce for a control that shows no caption ("" for none).
template <class F>
struct TControlRow {
  std::variant<TButton * F::*, TMemo * F::*, TPaintBox * F::*, TBevel * F::*> Field;
  const char* Name;
  TBounds Bounds;
  const char* Caption = "";
  std::int32_t TabOrder = NoTabStop;
  THandler<F> Handler = nullptr;
  const char* AccessibleName = "";
};

template <class F>
TControlRow<F> Button(TButton* F::* field, const char* name, TBounds bounds, const char* caption,
                      std::int32_t tabOrder, THandler<F> onClick) {
  return {field, name, bounds, caption, tabOrder, onClick};
}

template <class F>
TControlRow<F> Memo(TMemo* F::* field, const char* name, TBounds bounds, std::int32_t tabOrder,
                    const char* accessibleName = "") {
  return {field, name, bounds, "", tabOrder, nullptr, accessibleName};
}

template <class F>
TControlRow<F> PaintBox(TPaintBox* F::* field, const char* name, TBounds bounds, THandler<F> onPaint,
                        const char* accessibleName = "") {
  return {field, name, bounds, "", NoTabStop, onPaint, accessibleName};
}

template <class F>
TControlRow<F> Bevel(TBevel* F::* field, const char* name, TBounds bounds) {
  return {field, name, bounds, "", NoTabStop, nullptr};
}

// The window's own properties.
struct TFormProperties {
  const char* Caption = "";
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
  TBorderStyle BorderStyle = TBorderStyle::bsDialog;
  TBorderIcons BorderIcons{};
  TPosition Position = TPosition::poScreenCenter;
  TColor Color = clBtnFace;
  TFont Font{};
  std::int32_t PixelsPerInch = 96;
};

// A window's stored layout: its controls in the order they are created (later ones lie on top),
// the window's properties, and its create and destroy handlers.
template <class F>
struct TFormLayout {
  // Controls come first: when a member after Properties throws while a table is built, GCC 12
  // destroys the font name twice (and warns of it at -O3); nothing after Properties can throw.
  std::vector<TControlRow<F>> Controls;
  TFormProperties Properties;
  THandler<F> OnCreate = nullptr;
  THandler<F> OnDestroy = nullptr;
};

}  // namespace ui
