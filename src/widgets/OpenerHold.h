#pragma once

#include <QWidget>

namespace fwx {

// A window that keeps the window that opened it disabled until it closes, whichever way it
// closes: its own OK, CANCEL or Close button, or the frame's close control. The opener is
// disabled now and enabled again once, as the window closes; an opener that is gone by then
// is left alone. While held, the opener refuses to close (its frame's close control included,
// the main window's too): the window on top ends first. So does the window while it is held
// in turn by a window it opened. While held, the opener passes activation on to the window
// (a click on its title bar activates the window on top, as under a modal dialog); once the
// window has closed, the opener is the active window again with the keyboard focus where it
// was. The window is deleted once it has closed (Qt owns it from here).
void holdOpenerWhileOpen(QWidget& window, QWidget& opener);

// Gives the window's opener back now, for a window that has work to do with its opener usable
// before it closes; the close then changes nothing more. Nothing for a window without a hold.
void releaseOpener(QWidget& window);

}  // namespace fwx
