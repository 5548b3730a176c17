#include <QPainter>

#include "QtAccessible.h"
#include "QtColor.h"
#include "QtNative.h"
#include "ui/Bevel.h"

namespace ui {

namespace {

class QtBevel final : public QWidget {
 public:
  QtBevel(QWidget* parent, TBevel* owner) : QWidget(parent), FOwner(owner) {
    setFocusPolicy(Qt::NoFocus);
    HideFromAssistiveTools(*this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const TBevelEdge& edge : BevelEdges(width(), height(), FOwner->Style)) {
      const TBounds& a = edge.Area;
      painter.fillRect(QRect(a.Left, a.Top, a.Width, a.Height), ToQColor(edge.Color));
    }
  }

 private:
  TBevel* FOwner;
};

}  // namespace

TBevel::TBevel(TForm& parent, std::string name, const TBounds& bounds)
    : TControl(parent, std::move(name), std::make_unique<TNative>(new QtBevel(&WindowOf(parent), this)),
               bounds) {}

}  // namespace ui
