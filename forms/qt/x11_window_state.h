// Window states that Qt does not set itself on X11. Each does nothing where
// the window is not on an X11 display.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace forms::qt {

// Asks the window manager to leave the window out of taskbars and pagers,
// keeping the window's other states, which may be read ahead while the
// window is made.
void askWindowStates(QWidget& window);
void skipTaskbar(QWidget& window);

// The frame that the window manager will draw around the window, asked of it
// before the window is mapped so that the window can be placed by its outer
// edges. The question goes out early; the answer is read, and waited for a
// short while at most, when the window is about to be shown. Nothing where
// the window manager cannot tell.
void askFrameExtents(QWidget& window);
std::optional<QMargins> frameExtents(QWidget& window);

// Lets go of the answers asked ahead for a window and never read.
void forgetQuestions(QWidget& window);

} // namespace forms::qt
