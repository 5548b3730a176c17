/*
 * Paints a bevel as a bare widget: at each repaint BevelEdges turns the widget's current size and
 * the owner's Style into coloured rectangles, which are filled in turn.
 */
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
    // Nothing is cached, so a new size or Style shows at the next repaint; the owner must still
    // exist then.
    for (const TBevelEdge& edge : BevelEdges(width(), height(), FOwner->Style)) {
      const TBounds& a = edge.Area;
      painter.fillRect(QRect(a.Left, a.Top, a.Width, a.Height), ToQColor(edge.Color));
    }
  }

 private:
  TBevel* FOwner;
};

}  // namespace

std::unique_ptr<native::TControl> TQtRealisation::CreateBevel(native::TForm& parent, TBevel& owner,
                                                              const TBounds&) const {
  return std::make_unique<TQtControl>(new QtBevel(&WindowOf(parent), &owner));
}

}  // namespace ui
