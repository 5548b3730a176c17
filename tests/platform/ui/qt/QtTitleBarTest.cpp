// The title bar a window draws itself reads as a header with an edge around the window, in the
// shades of the window's palette, so that a dark palette gives a dark frame.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <cstdlib>

#include "ui/qt/QtTitleBar.h"

namespace {

int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

struct TPalette {
  const char* Desc;
  QColor Face, Text;
};

TEST(OwnTitleBar, HeaderAndEdgeAreShadesOfThePalette) {
  const TPalette palettes[] = {{"light", QColor(0xef, 0xef, 0xef), QColor(0x00, 0x00, 0x00)},
                               {"dark", QColor(0x2a, 0x2e, 0x32), QColor(0xee, 0xee, 0xee)}};
  for (const auto& [desc, face, text] : palettes) {
    SCOPED_TRACE(desc);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, text);
    window.setPalette(palette);
    window.resize(240, 160);
    ui::DrawOwnTitleBarForTesting(window);
    const QMargins frame = ui::OwnFrameMargins(window);
    ASSERT_GT(frame.top(), 2);
    const QImage shot = window.grab().toImage();

    // The header, where neither icon, caption nor close box is: near the face, but shaded.
    const QColor header = shot.pixelColor(window.width() / 2, 2);
    EXPECT_NE(header, face);
    EXPECT_LT(Distance(header, face), Distance(header, text));
    EXPECT_EQ(header.lightness() < 128, face.lightness() < 128) << "the header is as light as the window";
    // The edge on every side and under the header: one colour, set off from the face more than
    // the header is.
    const QColor edge = shot.pixelColor(0, window.height() / 2);
    EXPECT_GT(Distance(edge, face), Distance(header, face));
    EXPECT_LT(Distance(edge, face), Distance(edge, text));
    EXPECT_EQ(shot.pixelColor(window.width() - 1, window.height() / 2), edge);
    EXPECT_EQ(shot.pixelColor(window.width() / 2, 0), edge);
    EXPECT_EQ(shot.pixelColor(window.width() / 2, window.height() - 1), edge);
    EXPECT_EQ(shot.pixelColor(window.width() / 2, frame.top() - 1), edge);
    // The client area is the window's own face.
    EXPECT_EQ(shot.pixelColor(window.width() / 2, frame.top() + 10), face);
  }
}

}  // namespace
