#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// A modal error box with the error icon and an OK button, that returns once it is answered. It is
// a child of the top-level `owner`, so that the window manager or compositor keeps it over that
// window, and its title bar offers no minimise and no maximise. With no owner it stands alone.
void ExecErrorBox(QWidget* owner, const QString& title, const QString& text);

}  // namespace ui
