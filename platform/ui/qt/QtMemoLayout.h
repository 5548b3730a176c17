#pragma once

// Inside the window library's Qt realisation only: the memo's document layout.

#include <QPlainTextDocumentLayout>
#include <QRectF>
#include <QString>
#include <QTextCursor>
#include <array>

namespace ui {

// Qt's layout for plain text, told exactly which lines an append at the end changed, and
// keeping the bounds of long lines. Left to itself it takes an append to start in the line
// before the insertion and to end short of the last line: it then lays out the user's last line
// again, all of it however long (a pasted 10 MB line takes seconds), and repaints all it shows.
// And, while a long line is in view, it measures the line's bounds by visiting each row the line
// wraps to, and shapes all of its text again to draw any part of it, on every append.
class QtMemoLayout final : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

  // Inserts `text` at `cursor`, which stands at the end of the document.
  void Append(QTextCursor& cursor, const QString& text);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

 private:
  // The bounds of one laid-out line, with what shows that its layout is still the one measured.
  struct TKnownBounds {
    const QTextLayout* Layout = nullptr;
    int Rows = 0;
    bool Last = false;  // the last line's bounds hold the document's bottom margin
    qreal Width = 0;
    qreal Bottom = 0;
    QRectF Bounds;
  };
  static constexpr int kKnownFromRows = 64;

  bool FAppending = false;
  mutable std::array<TKnownBounds, 4> FKnown{};
  mutable std::size_t FNextKnown = 0;
};

}  // namespace ui
