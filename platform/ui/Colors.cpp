#include <QGuiApplication>
#include <QPalette>

#include "Graphics.h"

namespace ui {

namespace {
TColor FromQColor(const QColor& c) {
  return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 | static_cast<TColor>(c.blue()) << 16;
}
}  // namespace

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) != clSystemColor) return color & 0xFFFFFF;
  // Without an application object (tests of pure drawing) the palette is Qt's default scheme.
  const QPalette palette = QGuiApplication::instance() != nullptr ? QGuiApplication::palette() : QPalette();
  switch (color) {
    case clWindow: return FromQColor(palette.color(QPalette::Base));
    case clWindowText: return FromQColor(palette.color(QPalette::WindowText));
    case clBtnFace: return FromQColor(palette.color(QPalette::Button));
    case clBtnShadow: return FromQColor(palette.color(QPalette::Dark));
    case clBtnHighlight: return FromQColor(palette.color(QPalette::Light));
    default: return clBlack;
  }
}

}  // namespace ui
