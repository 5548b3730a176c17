/*
 * Turns colours into plain values with red in the lowest byte, and into Qt's colour type. System
 * colours are read from the application's palette on each call, so nothing here goes stale when
 * the palette changes. ToQColor resolves through ColorToRGB and so accepts them too.
 */
#include <QGuiApplication>
#include <QPalette>

#include "Graphics.h"
#include "QtColor.h"

namespace ui {

namespace {
TColor FromQColor(const QColor& c) {
  // Red 0x12, green 0x34 and blue 0x56 give 0x563412.
  return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 | static_cast<TColor>(c.blue()) << 16;
}
}  // namespace

TColor ColorToRGB(TColor color) {
  // A system colour has every bit of clSystemColor set; any other value keeps just its low 24
  // bits.
  if ((color & clSystemColor) != clSystemColor) return color & 0xFFFFFF;
  if (QGuiApplication::instance() == nullptr) {
    // No desktop to ask (tests of pure drawing): the values of Qt's default scheme.
    switch (color) {
      case clWindow: return 0xFFFFFF;
      case clBtnFace: return 0xEFEFEF;
      case clBtnShadow: return 0x9F9F9F;
      case clBtnHighlight: return 0xFFFFFF;
      // clWindowText also ends up here.
      default: return clBlack;
    }
  }
  const QPalette palette = QGuiApplication::palette();
  switch (color) {
    case clWindow: return FromQColor(palette.color(QPalette::Base));
    case clWindowText: return FromQColor(palette.color(QPalette::WindowText));
    case clBtnFace: return FromQColor(palette.color(QPalette::Button));
    case clBtnShadow: return FromQColor(palette.color(QPalette::Dark));
    case clBtnHighlight: return FromQColor(palette.color(QPalette::Light));
    default: return clBlack;
  }
}

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace ui
