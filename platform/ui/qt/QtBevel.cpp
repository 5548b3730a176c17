/*
 * Shows a bevel as a child widget that keeps no frame geometry: each paint asks the control's
 * events for the coloured edges and fills them.
 */
#include <QPainter>

#include "QtAccessible.h"
#include "QtColor.h"
#include "QtNative.h"

namespace ui {

namespace {

class QtBevel final : public QWidget {
 public:
  QtBevel(QWidget* parent, const native::TControlEvents& events) : QWidget(parent), FEvents(events) {
    setFocusPolicy(Qt::NoFocus);
    HideFromAssistiveTools(*this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Asked with the present size, so the frame follows a resize; what the four edges leave
    // uncovered shows the parent.
    for (const TBevelEdge& edge : FEvents.BevelEdges(width(), height())) {
      const TBounds& a = edge.Area;
      painter.fillRect(QRect(a.Left, a.Top, a.Width, a.Height), ToQColor(edge.Color));
    }
  }

 private:
  const native::TControlEvents& FEvents;
};

}  // namespace

std::unique_ptr<native::TControl> TQtRealisation::CreateBevel(native::TForm& parent,
                                                              native::TControlEvents& events,
                                                              const TBounds&) const {
  // The bounds go unused here, as Place gives them next.
  return std::make_unique<TQtControl>(new QtBevel(&WindowOf(parent), events));
}

}  // namespace ui
