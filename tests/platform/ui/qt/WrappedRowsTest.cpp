// A long line is broken into the rows Qt's own word-or-anywhere wrap breaks it into, in the
// layout on its own and in the box, however it got there.
#include <gtest/gtest.h>

#include <QFont>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextLayout>
#include <utility>
#include <vector>

#include "ui/qt/QtNative.h"
#include "ui/qt/QtWrappedRows.h"
#include "ui/testing/Expectations.h"
#include "ui/testing/UiTesting.h"

#include "ui/testing/TextBoxForm.h"

namespace {

using TRows = std::vector<std::pair<int, int>>;  // start and length of each row

TRows RowsOf(const QTextLayout& layout) {
  TRows rows;
  for (int i = 0; i < layout.lineCount(); ++i)
    rows.emplace_back(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
  return rows;
}

QTextOption ByWord() {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// Qt's own rows for `text` at `width`.
TRows QtRows(const QString& text, const QFont& font, qreal width) {
  QTextLayout layout(text, font);
  layout.setTextOption(ByWord());
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLeadingIncluded(true);
    row.setLineWidth(width);
  }
  layout.endLayout();
  return RowsOf(layout);
}

QString Repeated(const char* text, int times) { return QString::fromUtf8(text).repeated(times); }

// Words of more than a thousand letters are the ones broken anywhere first.
const QString kTexts[] = {
    Repeated("abc def ", 20),                                   // words only
    QString(3000, u'x'),                                        // one word
    Repeated("ab ", 5) + QString(3000, u'x') + "   cd  ef",     // a long word among words
    QString(3000, u'x') + Repeated(" yz", 10),                  // words after the long one
    Repeated("a\u00a0bcdefg\u00a0", 300),                       // no-break spaces hold words together
    Repeated("中文字符", 30),                                   // a break between any two
    Repeated("한국어텍스트", 300) + " 한국어",                  // Hangul
    Repeated("e\u0301", 1500),                                  // graphemes of two characters
    Repeated("http://example.com/a-b/c?d=1&", 8),               // breaks after some punctuation
    Repeated("tab\t", 8) + QString(2000, u'x') + "\tyy",        // tabs
    Repeated("soft\u00adhyphen\u00ad", 200),                    // soft hyphens
    "a\vb\fc\v" + QString(2000, u'd') + "\fe",                  // vertical tab and form feed
    Repeated("ab  ", 30) + QString(2000, u' ') + "end",         // a run of spaces
    Repeated("\u200b", 3000) + "x",                             // zero-width spaces
    Repeated("\u0301", 3000),                                   // marks alone, one word
    "x" + Repeated("\u0301", 1100) + Repeated(" abc def", 20),  // a long word that fits its row
};

TEST(WrappedRows, AreQtsOwnForEveryKindOfText) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  for (const QString& text : kTexts) {
    for (const qreal width : {8.0, 33.0, 47.0, 120.0, 217.0}) {
      QTextLayout layout(text, font);
      layout.setTextOption(ByWord());
      ui::LayOutWrappedRows(layout, text, width, 0);
      EXPECT_EQ(RowsOf(layout), QtRows(text, font, width)) << text.left(40).toStdString() << " at " << width;
    }
  }
}

class LongLineInTheBox : public ui::testing::TShownFormTest<ui::testing::TTextBoxForm> {
 protected:
  void SetUp() override {
    TShownFormTest::SetUp();
    form->Memo1->SetFocus();
  }

  QPlainTextEdit& Edit() { return static_cast<QPlainTextEdit&>(ui::WidgetOf(*form->Memo1)); }
  // Each line's rows in the box, and Qt's own at the box's width.
  void ExpectQtsRows() {
    ui::testing::ProcessEvents();
    const QTextDocument& doc = *Edit().document();
    const qreal width = Edit().viewport()->width() - 2 * doc.documentMargin();
    for (QTextBlock block = doc.firstBlock(); block.isValid(); block = block.next()) {
      doc.documentLayout()->blockBoundingRect(block);
      EXPECT_EQ(RowsOf(*block.layout()), QtRows(block.text(), Edit().font(), width))
          << "line " << block.blockNumber();
      EXPECT_EQ(block.lineCount(), block.layout()->lineCount()) << "line " << block.blockNumber();
    }
    EXPECT_EQ(doc.lineCount(), ui::testing::MemoRows(*form->Memo1));
  }
};

const std::string kLongWord(6000, 'w');

TEST_F(LongLineInTheBox, PastedIntoAnEmptyBox) {
  ui::testing::Paste(*form->Memo1, kLongWord);
  ExpectQtsRows();
}

TEST_F(LongLineInTheBox, PastedAmongWordsOfATypedLine) {
  ui::testing::TypeText(*form->Memo1, "some words ");
  ui::testing::Paste(*form->Memo1, kLongWord + " and more words");
  ExpectQtsRows();
}

TEST_F(LongLineInTheBox, PastedWithOtherLines) {
  form->Memo1->Lines().Add("first");
  ui::testing::Paste(*form->Memo1, "a\n" + kLongWord + "\nb " + kLongWord);
  ExpectQtsRows();
}

TEST_F(LongLineInTheBox, TypedIntoAndAppendedAfter) {
  ui::testing::Paste(*form->Memo1, kLongWord);
  ui::testing::SetCaret(*form->Memo1, 3000);
  ui::testing::TypeText(*form->Memo1, " x ");
  form->Memo1->Lines().Add("appended");
  ExpectQtsRows();
}

TEST_F(LongLineInTheBox, LaidOutAgainAtAnotherWidth) {
  ui::testing::Paste(*form->Memo1, "ab " + kLongWord);
  Edit().resize(Edit().width() - 50, Edit().height());
  ExpectQtsRows();
}

}  // namespace
