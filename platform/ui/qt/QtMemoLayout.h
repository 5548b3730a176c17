#pragma once

// Inside the window library's Qt realisation only: the memo's document layout.

#include <QPlainTextDocumentLayout>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <array>
#include <vector>

class QWidget;

namespace ui {

// Qt's layout for plain text, told exactly which lines an append at the end changed, and
// keeping what it measured of long lines. Left to itself it takes an append to start in the
// line before the insertion and to end short of the last line: it then lays out the user's last
// line again, all of it however long (a pasted 10 MB line takes seconds), and repaints all it
// shows. And, while a long line is in view, every append has it measure the line's bounds and
// the box's scroll range by visiting each row the line wraps to, and shape all of its text again
// to draw any part of it. A long line is laid out here too, in time of its length (Qt's own way
// takes time of its length times the length of its longest word).
class QtMemoLayout final : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

  // Inserts `text` at `cursor`, which stands at the end of the document. The box is not told
  // that the document's size changed: the caller sets its scroll range (RowsShownAtEnd).
  void Append(QTextCursor& cursor, const QString& text);

  // How many rows a box whose text area is `height` high shows when scrolled to the end,
  // counted as Qt's plain text box counts them for its scroll range.
  int RowsShownAtEnd(qreal height) const;

  // Its rows are as wide as `viewport`, as Qt's plain text box makes them.
  void WrapAt(const QWidget& viewport) { FViewport = &viewport; }

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;
  // A kept character (QtMemoText.h) takes the room the font gives it, and is drawn as it.
  void resizeInlineObject(QTextInlineObject item, int position, const QTextFormat& format) override;
  void drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject object, int position,
                        const QTextFormat& format) override;

 private:
  // What was measured of one laid-out line of many rows, with what shows that its layout is
  // still the one measured.
  struct TKnownLine {
    const QTextLayout* Layout = nullptr;
    int Rows = 0;
    qreal Width = 0;
    qreal Bottom = 0;
    QRectF Bounds;  // without the document's bottom margin, which only the last line's hold
    // Where each of its rows starts, from the line's top.
    std::vector<qreal> RowTops;
  };
  static constexpr int kKnownFromRows = 64;

  TKnownLine& Known(const QTextBlock& block) const;

  // What Qt does after the user's change, with the long lines laid out here.
  void EditChanged(int from, int charsRemoved, int charsAdded);
  // A line at least this long is laid out by LayOut, whenever Qt would lay it out.
  static constexpr int kLongLine = 2048;
  static bool IsLong(const QTextBlock& block) { return block.length() >= kLongLine; }
  // Lays out `block` as Qt's plain text layout does, and counts its rows.
  void LayOut(const QTextBlock& block) const;

  const QWidget* FViewport = nullptr;
  // As Qt's layout counted them after the last change; a new document has one.
  int FBlockCount = 1;

  bool FAppending = false;
  int FBlocksBefore = 0;
  mutable std::array<TKnownLine, 4> FKnown{};
  mutable std::size_t FNextKnown = 0;
};

}  // namespace ui
