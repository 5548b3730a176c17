/*
 * Converts colours between TColor, which holds red in its lowest byte, and QColor, and looks up
 * system colours in the desktop's palette or, without an application, in a fixed table.
 */
#include "QtColor.h"

#include <QGuiApplication>
#include <QPalette>

#include "QtNative.h"

namespace ui {

namespace {

// Pure red (255, 0, 0) becomes 0x0000FF and pure blue 0xFF0000; alpha is dropped.
TColor FromQColor(const QColor& c) {
  return static_cast<TColor>(c.red()) | static_cast<TColor>(c.green()) << 8 |
         static_cast<TColor>(c.blue()) << 16;
}

// Qt's default palette, so that images drawn without an application match the windows the
// tests see.
TColor DefaultPaletteColor(TColor systemColor) {
  switch (systemColor) {
    case clWindow: return 0xFFFFFF;
    case clBtnFace: return 0xEFEFEF;
    case clBtnShadow: return 0x9F9F9F;
    case clBtnHighlight: return 0xFFFFFF;
    // clWindowText has no case of its own and comes out black here.
    default: return clBlack;
  }
}

}  // namespace

TColor TQtRealisation::SystemColor(TColor systemColor) const {
  if (QGuiApplication::instance() == nullptr) return DefaultPaletteColor(systemColor);
  const QPalette palette = QGuiApplication::palette();
  switch (systemColor) {
    case clWindow: return FromQColor(palette.color(QPalette::Base));
    case clWindowText: return FromQColor(palette.color(QPalette::WindowText));
    case clBtnFace: return FromQColor(palette.color(QPalette::Button));
    case clBtnShadow: return FromQColor(palette.color(QPalette::Dark));
    case clBtnHighlight: return FromQColor(palette.color(QPalette::Light));
    default: return clBlack;
  }
}

QColor ToQColor(TColor color) {
  // A system colour is resolved first, as the shifts below need plain colour bytes.
  const TColor rgb = ColorToRGB(color);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

}  // namespace ui
