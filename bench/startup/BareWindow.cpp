// The anchor for start-up: a bare Qt window with the same controls, sizes and captions as one
// of our programs' main windows, with none of the window library around it.
//   bare_window Mossick|Pellit|Tavrel
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

struct TButtonRow {
  const char* Caption;
  int Left, Top, Width, Height;
};

void AddButtons(QWidget& window, std::initializer_list<TButtonRow> rows) {
  for (const TButtonRow& row : rows)
    (new QPushButton(row.Caption, &window))->setGeometry(row.Left, row.Top, row.Width, row.Height);
}

void AddMemo(QWidget& window, int left, int top, int width, int height) {
  auto* memo = new QPlainTextEdit(&window);
  memo->setGeometry(left, top, width, height);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

}  // namespace

int main(int argc, char** argv) {
  const char* which = argc > 1 ? argv[1] : "";
  QApplication application(argc, argv);
  QWidget window;
  if (std::strcmp(which, "Tavrel") == 0) {
    window.setWindowTitle("GUID Generator");
    window.setFixedSize(365, 209);
    AddButtons(window, {{"Generate GUID", 8, 8, 97, 25}});
    AddMemo(window, 120, 8, 233, 193);
  } else if (std::strcmp(which, "Mossick") == 0) {
    window.setWindowTitle("Interface Demo");
    window.setFixedSize(347, 255);
    AddButtons(window, {{"Create as Object", 8, 8, 129, 25},
                        {"Create as Interface", 8, 40, 129, 25},
                        {"Explicit Destroy", 8, 80, 129, 25},
                        {"Function Call", 8, 120, 129, 25},
                        {"Function Call - Const", 8, 152, 129, 25}});
    AddMemo(window, 160, 8, 177, 241);
  } else if (std::strcmp(which, "Pellit") == 0) {
    window.setWindowTitle("Graphics Demo");
    window.setFixedSize(421, 307);
    auto* bevel = new QFrame(&window);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(120, 8, 289, 289);
    auto* paintBox = new QWidget(&window);
    paintBox->setGeometry(128, 16, 273, 273);
    paintBox->setAutoFillBackground(true);
    AddButtons(window, {{"New &Square", 8, 8, 89, 25},
                        {"New &Mark", 8, 40, 89, 25},
                        {"&Clear", 8, 72, 89, 25},
                        {"Nudge &Left", 8, 120, 89, 25},
                        {"Nudge &Right", 8, 152, 89, 25},
                        {"Nudge &Up", 8, 184, 89, 25},
                        {"Nudge &Down", 8, 216, 89, 25},
                        {"&Grow", 8, 264, 89, 25}});
  } else {
    std::fprintf(stderr, "usage: bare_window Mossick|Pellit|Tavrel\n");
    return 2;
  }
  // In the middle of the screen, as the programs' windows are: where a fresh X server's pointer
  // is too, so that this window gets the pointer's entry as theirs do.
  window.move(QGuiApplication::primaryScreen()->availableGeometry().center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
