/*
 * Sends synthetic key, mouse, clipboard, input-method and drag events to the Qt widgets behind the
 * forms and controls, and reads the results back from those widgets. Held keys and letter chords
 * end in SendHeld, while single named keys go through ToQtKey to QTest. Input events reach the
 * widget before the call returns, but repaints and other posted work wait for ProcessEvents. A
 * modal error box blocks its caller in a nested event loop, so timers answer it from inside that
 * loop, and one shared flag decides which timer may do so. PrepareTestPlatform has to run before
 * the application object exists, because Qt picks its platform then.
 */
#include "ui/testing/UiTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

#include "ui/Accelerator.h"
#include "ui/qt/QtMemoText.h"
#include "ui/qt/QtNative.h"

namespace ui::testing {

namespace {

// A window's caption as the window manager is told it: where it is empty, Qt tells the
// application's name instead, on X11 and Wayland alike.
std::string ToldCaption(const QWidget& window) {
  const QString caption = window.windowTitle();
  return (caption.isEmpty() ? QCoreApplication::applicationName() : caption).toStdString();
}

// Red goes into the lowest byte, the reverse of QRgb: 0xFF112233 (red 0x11) becomes 0x332211, and
// the alpha byte is dropped.
TColor ToRgb(QRgb c) {
  return static_cast<TColor>(qRed(c)) | static_cast<TColor>(qGreen(c)) << 8 |
         static_cast<TColor>(qBlue(c)) << 16;
}

TPixels ToPixels(const QImage& source) {
  // One 32-bit value per pixel whatever the source format was; the cast of each scan line to QRgb
  // below depends on it.
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  TPixels pixels{image.width(), image.height(), {}};
  pixels.Rgb.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) pixels.Rgb.push_back(ToRgb(line[x]));
  }
  return pixels;
}

// The cast is unchecked, so it relies on every memo being realised by a QPlainTextEdit.
QPlainTextEdit& EditOf(TMemo& memo) { return static_cast<QPlainTextEdit&>(WidgetOf(memo)); }

struct TQtKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

// Qt tells the two Enter keys apart by code as well as by modifier: Key_Return is the main one,
// Key_Enter the keypad's. Shift+Tab has a code of its own, Key_Backtab.
TQtKey ToQtKey(TKey key) {
  switch (key) {
    case TKey::Space: return {Qt::Key_Space, Qt::NoModifier};
    case TKey::Enter: return {Qt::Key_Return, Qt::NoModifier};
    case TKey::ShiftEnter: return {Qt::Key_Return, Qt::ShiftModifier};
    case TKey::KeypadEnter: return {Qt::Key_Enter, Qt::KeypadModifier};
    case TKey::ShiftKeypadEnter: return {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier};
    case TKey::Tab: return {Qt::Key_Tab, Qt::NoModifier};
    case TKey::BackTab: return {Qt::Key_Backtab, Qt::NoModifier};
    case TKey::End: return {Qt::Key_End, Qt::NoModifier};
    case TKey::Home: return {Qt::Key_Home, Qt::NoModifier};
    case TKey::Left: return {Qt::Key_Left, Qt::NoModifier};
    case TKey::Right: return {Qt::Key_Right, Qt::NoModifier};
    case TKey::Backspace: return {Qt::Key_Backspace, Qt::NoModifier};
    case TKey::Delete: return {Qt::Key_Delete, Qt::NoModifier};
    case TKey::Insert: return {Qt::Key_Insert, Qt::NoModifier};
    case TKey::Escape: return {Qt::Key_Escape, Qt::NoModifier};
    case TKey::CtrlA: return {Qt::Key_A, Qt::ControlModifier};
  }
  // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
  // warn when a new TKey is left out.
  return {Qt::Key_unknown, Qt::NoModifier};
}

Qt::KeyboardModifiers ToQtModifiers(TModifiers held) {
  Qt::KeyboardModifiers modifiers;
  if (held.Shift) modifiers |= Qt::ShiftModifier;
  if (held.Control) modifiers |= Qt::ControlModifier;
  if (held.Alt) modifiers |= Qt::AltModifier;
  return modifiers;
}

// A key pressed, held until the system has repeated it `repeats` times, and let go. X11 and
// Wayland both send each repeat as a release and a press that are marked as repeated.
void SendHeld(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers,
              std::int32_t repeats) {
  // With `repeats` 0 this is a plain press and release. With 2 it is press, release and press
  // marked as repeated, the same pair again, then the final release: six events for the key.
  // sendKeyEvent has no way to mark a repeat, hence simulateEvent in the loop.
  QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
  for (std::int32_t i = 0; i < repeats; ++i) {
    QTest::simulateEvent(target, false, key, modifiers, text, true);
    QTest::simulateEvent(target, true, key, modifiers, text, true);
  }
  QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

// A letter or digit key with keys held, with the text the X server gives it: the shifted letter,
// and with Control the control character.
void SendLetter(QWidget* target, char letter, TModifiers held, std::int32_t repeats = 0) {
  // The character functions are undefined for negative values, which a plain char can hold.
  const auto c = static_cast<unsigned char>(letter);
  // Qt's codes for letters and digits equal their upper-case ASCII codes, so 'c' gives Key_C.
  const auto key = static_cast<Qt::Key>(std::toupper(c));
  char typed = static_cast<char>(held.Shift ? std::toupper(c) : std::tolower(c));
  // Keeps the low five bits: for Control with C, 'C' is 0x43 and the text becomes 0x03. Digits are
  // left out, as the mask would turn them into unrelated control characters.
  if (held.Control && std::isalpha(c)) typed = static_cast<char>(std::toupper(c) & 0x1F);
  SendHeld(target, key, QString(QChar(typed)), ToQtModifiers(held), repeats);
}

// The window itself takes the key when no child has the focus, so the result is a valid target
// either way.
QWidget& FocusIn(TForm& form) {
  QWidget* window = &WindowOf(form);
  return window->focusWidget() != nullptr ? *window->focusWidget() : *window;
}

}  // namespace

void PrepareTestPlatform() {
  // The last argument 0 keeps a platform that is already set; the 1 for the runtime folder below
  // replaces whatever was there.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The user id in the name keeps users who share one temporary folder out of each other's way.
  const auto dir = std::filesystem::temp_directory_path() / ("ui-tests-" + std::to_string(getuid()));
  std::filesystem::create_directories(dir);
  // Qt expects a runtime folder that only its owner can enter. Replacing the permissions also
  // corrects a folder left by an earlier run.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

void ProcessEvents() {
  // Events already posted are delivered first, so the timers and window-system events handled next
  // see their effects.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Without a position, QTest clicks the middle of the widget.
void ClickWithMouse(TButton& button) { QTest::mouseClick(&WidgetOf(button), Qt::LeftButton); }

void PressKey(TControl& target, TKey key) { PressKey(target, key, {}); }

void PressKey(TControl& target, TKey key, TModifiers held) {
  const TQtKey qt = ToQtKey(key);
  // The key's own modifiers and the held ones are joined: ShiftEnter with Control held arrives as
  // Control+Shift+Return.
  QTest::keyClick(&WidgetOf(target), qt.Key, qt.Modifiers | ToQtModifiers(held));
}

void HoldKey(TControl& target, TKey key, std::int32_t repeats) {
  const TQtKey qt = ToQtKey(key);
  // SendHeld passes on exactly the text it is given, so the key's character is worked out here. A
  // key that types nothing gets an empty string, not a string holding a null character.
  const char typed = QTest::keyToAscii(qt.Key);
  SendHeld(&WidgetOf(target), qt.Key, typed != 0 ? QString(QChar(typed)) : QString(), qt.Modifiers, repeats);
}

void PressKey(TControl& target, char letter, TModifiers held) { SendLetter(&WidgetOf(target), letter, held); }

void PressAccelerator(TForm& form, char letter) { PressAccelerator(form, letter, {}); }

void PressAccelerator(TForm& form, char letter, TModifiers held) { HoldAccelerator(form, letter, held, 0); }

void HoldAccelerator(TForm& form, char letter, TModifiers held, std::int32_t repeats) {
  // Alt is set whatever `held` says about it; only Shift and Control are taken from there.
  SendLetter(&FocusIn(form), letter, {.Shift = held.Shift, .Control = held.Control, .Alt = true}, repeats);
}

void TypeWithAltGr(TControl& target, char letter, const std::string& character) {
  // As Qt receives AltGr on Windows; an X server sends no Control or Alt with it.
  const auto key = static_cast<Qt::Key>(std::toupper(static_cast<unsigned char>(letter)));
  const QString text = QString::fromStdString(character);
  const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | Qt::AltModifier;
  // The key stays the letter's while the text carries the character: 'a' with "ą" sends Key_A with
  // the text "ą". A handler that looks only at key and modifiers therefore sees the same chord as
  // Control+Alt+A.
  QTest::sendKeyEvent(QTest::Press, &WidgetOf(target), key, text, modifiers);
  QTest::sendKeyEvent(QTest::Release, &WidgetOf(target), key, text, modifiers);
}

void TypeText(TControl& target, const std::string& text) {
  // Works byte by byte, so it suits ASCII text; EnterText takes UTF-8 whole.
  for (char c : text) {
    if (c == '\n')
      QTest::keyClick(&WidgetOf(target), Qt::Key_Return);
    else
      QTest::keyClick(&WidgetOf(target), c);
  }
}

void SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void Paste(TMemo& memo, const std::string& text) { EnterText(memo, text, TTextEntry::PasteKey); }

std::vector<TTextEntry> TextEntries() {
  // Each way listed needs its case in EnterText, whose switch has no default and would enter
  // nothing.
  return {TTextEntry::PasteKey, TTextEntry::ShiftInsert, TTextEntry::ContextMenu, TTextEntry::InputMethod,
          TTextEntry::Drop};
}

void EnterText(TMemo& memo, const std::string& text, TTextEntry way) {
  QPlainTextEdit& edit = EditOf(memo);
  const QString qtext = QString::fromStdString(text);
  switch (way) {
    case TTextEntry::PasteKey:
      SetClipboardText(text);
      QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case TTextEntry::ShiftInsert:
      SetClipboardText(text);
      QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case TTextEntry::ContextMenu: {
      SetClipboardText(text);
      // The menu the box opens on a right click; its Paste, as the user picks it.
      std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
      // The action is found by the object name Qt gives it, since its visible text changes with
      // the language. The caller owns the menu, hence the unique_ptr.
      for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste")) action->trigger();
      break;
    }
    case TTextEntry::InputMethod: {
      QInputMethodEvent commit;
      // Committed with no composition before it, and without touching the clipboard.
      commit.setCommitString(qtext);
      QCoreApplication::sendEvent(&edit, &commit);
      break;
    }
    case TTextEntry::Drop: {
      // The three drag events hold only a pointer to this, so it must outlive them all.
      QMimeData data;
      data.setText(qtext);
      // A scroll area takes its drags through the viewport, and cursorRect gives its point in the
      // viewport's coordinates too.
      QWidget* viewport = edit.viewport();
      // A separate cursor, so looking for the end of the text does not move the memo's caret.
      QTextCursor end(edit.document());
      end.movePosition(QTextCursor::End);
      const QPoint at = edit.cursorRect(end).center();
      // The enter and the move come first, as in a real drag: Qt passes a drop on only to a widget
      // that has accepted the drag.
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &enter);
      QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &move);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &drop);
      break;
    }
  }
  ProcessEvents();
}

void InvalidateWindow(TForm& form) {
  // The window's own update() leaves out the children that paint opaquely, and an expose only
  // shows the retained buffer again: so every widget is marked, as Win32 marks every child.
  QWidget& window = WindowOf(form);
  window.update();
  // findChildren searches all levels, so it also reaches the viewport inside the memo, where the
  // text is painted. update() only schedules the paint.
  for (QWidget* child : window.findChildren<QWidget*>()) child->update();
}

// A QTextDocument counts a line break as one position, so no conversion is needed.
std::int32_t CaretPosition(TMemo& memo) { return EditOf(memo).textCursor().position(); }

void SetCaret(TMemo& memo, std::int32_t position) {
  // textCursor() gives a copy; the memo changes only when it is set back. Moving without
  // KeepAnchor also drops any selection.
  QTextCursor cursor = EditOf(memo).textCursor();
  cursor.setPosition(position);
  EditOf(memo).setTextCursor(cursor);
}

void Select(TMemo& memo, std::int32_t from, std::int32_t to) {
  QTextCursor cursor = EditOf(memo).textCursor();
  // The first move sets the anchor and the second the caret, so Select(memo, 5, 2) leaves the
  // caret at 2 while SelectionOf gives 2..5.
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  EditOf(memo).setTextCursor(cursor);
}

TSelection SelectionOf(TMemo& memo) {
  const QTextCursor cursor = EditOf(memo).textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd()};
}

std::string SelectedText(TMemo& memo) { return MemoTextOf(EditOf(memo).textCursor()).toStdString(); }

std::string MemoText(TMemo& memo) { return MemoTextOf(*EditOf(memo).document()).toStdString(); }

std::string CopiedText(TMemo& memo) {
  // Leaves the whole text selected and the clipboard overwritten.
  QTest::keySequence(&EditOf(memo), QKeySequence::SelectAll);
  QTest::keySequence(&EditOf(memo), QKeySequence::Copy);
  return QGuiApplication::clipboard()->text().toStdString();
}

std::int32_t MemoRows(TMemo& memo) {
  const QTextDocument& doc = *EditOf(memo).document();
  std::int32_t rows = 0;
  for (QTextBlock block = doc.firstBlock(); block.isValid(); block = block.next()) {
    doc.documentLayout()->blockBoundingRect(block);  // lays it out if it is not yet
    // An empty block still has one row: a line wrapped into three rows and ended by a line break
    // gives 3 + 1 = 4.
    rows += block.layout()->lineCount();
  }
  return rows;
}

bool MemoWordWrap(TMemo& memo) { return EditOf(memo).lineWrapMode() == QPlainTextEdit::WidgetWidth; }

bool MemoHasScrollBars(TMemo& memo) {
  // A bar shown only as needed counts too, even while it is hidden.
  return EditOf(memo).horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
         EditOf(memo).verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool MemoReadOnly(TMemo& memo) { return EditOf(memo).isReadOnly(); }

TWindowFacts FactsOf(const TForm& form) {
  const QWidget& w = WindowOf(form);
  const Qt::WindowFlags flags = w.windowFlags();
  TWindowFacts facts;
  facts.Title = ToldCaption(w);
  facts.ClientWidth = w.width();
  facts.ClientHeight = w.height();
  // Fixed means the minimum and maximum sizes both equal the present size, leaving no room to
  // resize.
  facts.FixedSize = w.minimumSize() == w.maximumSize() && w.minimumSize() == w.size();
  facts.SystemMenu = flags.testFlag(Qt::WindowSystemMenuHint);
  facts.CloseButton = flags.testFlag(Qt::WindowCloseButtonHint);
  facts.MinimizeButton = flags.testFlag(Qt::WindowMinimizeButtonHint);
  facts.MaximizeButton = flags.testFlag(Qt::WindowMaximizeButtonHint);
  facts.ContextHelpButton = flags.testFlag(Qt::WindowContextHelpButtonHint);
  facts.Left = w.geometry().x();
  facts.Top = w.geometry().y();
  const QRect frame = w.frameGeometry();
  facts.FrameLeft = frame.x();
  facts.FrameTop = frame.y();
  facts.FrameWidth = frame.width();
  facts.FrameHeight = frame.height();
  // Without a screen the positions stay in screen coordinates and the screen size stays 0.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Measured from the work area: with a 30-pixel panel on top, a client area at y 130 is given
    // as 100.
    facts.Left -= area.x();
    facts.Top -= area.y();
    facts.FrameLeft -= area.x();
    facts.FrameTop -= area.y();
    facts.ScreenWidth = area.width();
    facts.ScreenHeight = area.height();
  }
  // The family actually found for the font, which may differ from the one asked for.
  facts.FontFamily = QFontInfo(w.font()).family().toStdString();
  facts.FontPixelSize = w.font().pixelSize();
  facts.Color = ToRgb(w.palette().color(QPalette::Window).rgb());
  return facts;
}

std::string ShownCaption(const TButton& button) {
  return static_cast<QAbstractButton*>(&WidgetOf(button))->text().toStdString();
}

char AcceleratorOf(const TButton& button) {
  // For "&Copy" the mnemonic is Alt+C; key() drops the Alt and the result is 'C', in upper case. A
  // caption without a mnemonic gives an empty sequence and so 0.
  const QKeySequence sequence =
      QKeySequence::mnemonic(static_cast<QAbstractButton*>(&WidgetOf(button))->text());
  if (sequence.isEmpty()) return 0;
  const QString text = QKeySequence(sequence[0].key()).toString();
  return text.isEmpty() ? '\0' : text.at(0).toLatin1();
}

// grab() has the widget paint itself into a pixmap, so nothing has to be visible on a screen.
TPixels Grab(const TControl& control) { return ToPixels(WidgetOf(control).grab().toImage()); }

TPixels GrabWindow(const TForm& form) { return ToPixels(WindowOf(form).grab().toImage()); }

namespace {

// True while ErrorBoxesDuring runs, which keeps the guard timer from answering, and reporting as
// unexpected, a box that the test is collecting.
bool watchingErrorBoxes = false;

// Reads the open error box, if any, and answers it with OK.
std::optional<TErrorBox> AnswerOpenBox() {
  // Gives null both when nothing modal is open and when the modal widget is not a message box.
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return std::nullopt;
  TErrorBox seen;
  seen.Title = ToldCaption(*box);
  seen.Text = box->text().toStdString();
  seen.ErrorIcon = box->icon() == QMessageBox::Critical;
  if (const TForm* main = TApplication::Instance().MainForm()) {
    const QWidget& owner = WindowOf(*main);
    // Both the widget's parent and the native window's transient parent must match, as the window
    // manager knows only the latter. The handle is null until the native window exists.
    seen.OwnedByMainForm = box->parentWidget() == &owner && box->windowHandle() != nullptr &&
                           box->windowHandle()->transientParent() == owner.windowHandle();
  }
  for (QAbstractButton* b : box->buttons()) seen.Buttons.push_back(DisplayedCaption(b->text().toStdString()));
  // Answering comes after all the reading, because it closes the box and lets the code that opened
  // it go on. A box without an OK button is accepted instead, so it cannot block the test.
  if (QAbstractButton* ok = box->button(QMessageBox::Ok))
    ok->click();
  else
    box->accept();
  return seen;
}

}  // namespace

std::vector<TErrorBox> ErrorBoxesDuring(const std::function<void()>& action) {
  std::vector<TErrorBox> boxes;
  QTimer watcher;
  watcher.setInterval(5);
  // Fires inside the box's own event loop while `action` is still blocked there. `boxes` is
  // declared before the timer and so outlives it.
  QObject::connect(&watcher, &QTimer::timeout, [&boxes] {
    if (auto seen = AnswerOpenBox()) boxes.push_back(*seen);
  });
  // Saved and put back so that a nested call does not switch the flag off for the outer one.
  const bool outer = watchingErrorBoxes;
  watchingErrorBoxes = true;
  watcher.start();
  action();
  // At least 50 ms in all, several times the watcher's 5 ms interval, for boxes opened by events
  // that `action` left queued.
  for (int i = 0; i < 5; ++i) {
    ProcessEvents();
    QTest::qWait(10);
  }
  watcher.stop();
  watchingErrorBoxes = outer;
  return boxes;
}

void AnswerUnexpectedErrorBoxes(std::function<void(const TErrorBox&)> report) {
  // The application object owns the timer, so it must exist by now, and the guard lasts as long as
  // it does.
  auto* guard = new QTimer(QCoreApplication::instance());
  guard->setInterval(20);
  QObject::connect(guard, &QTimer::timeout, [report = std::move(report)] {
    if (watchingErrorBoxes) return;
    if (auto seen = AnswerOpenBox()) report(*seen);
  });
  guard->start();
}

}  // namespace ui::testing
