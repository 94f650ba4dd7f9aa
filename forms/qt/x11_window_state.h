// Window states that Qt does not set itself on X11.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace forms::qt {

// Asks the window manager to leave the window out of taskbars and pagers.
// Does nothing where the window is not on an X11 display.
void skipTaskbar(QWidget& window);

// The frame that the window manager will draw around the window, asked of it
// before the window is mapped, so that the window can be placed by its outer
// edges; nothing where the window is not on X11 or the window manager cannot
// tell.
std::optional<QMargins> frameExtentsBeforeMapping(QWidget& window);

} // namespace forms::qt
