#pragma once

#include <QRect>
#include <optional>
#include <string>

#include "platform/ScreenFit.h"

class QWidget;

namespace fwx {

// Keeps the windows' places between runs, by window (its class name, "MainWindow").
class WindowPlaceMemory {
 public:
  virtual ~WindowPlaceMemory() = default;
  virtual std::optional<ScreenRect> recall(const std::string& window) = 0;
  virtual void remember(const std::string& window, ScreenRect place) = 0;
};

// Places a window about to be shown. Opened from another (`opener`), it stays with it: the
// window system knows it as the opener's (transient for it: kept above it, raised with it,
// placed by it: a dialog of the opener's, with the caption and frame controls of a window of
// its own), and it opens centred over it. Without an opener it opens centred on the
// screen. Either way it opens no larger than the screen's room for windows and wholly inside
// it. Where `memory` has its place from an earlier run and that place still fits on one of the
// screens, a window without an opener opens there, and one with an opener opens at that size,
// centred over its opener. Each time it is hidden (closed) its place is given to `memory`
// (none: nothing kept). `memory` must outlive the window.
void placeWindow(QWidget& window, QWidget* opener, WindowPlaceMemory* memory);

// The place placeWindow would give the window now (its own area, in screen coordinates), for
// what must stand over it before it is placed and shown.
QRect plannedPlace(const QWidget& window, const QWidget* opener, WindowPlaceMemory* memory);

// From here on every window and dialog of the application (message boxes, file dialogs, the
// prefix chooser included) that would be shown larger than its screen's room for windows, or
// partly outside it, is shrunk and moved into it as it is shown. Once per application.
void keepWindowsOnScreen();

// The name a window's place is kept under: its class's name without the namespace.
std::string windowPlaceName(const QWidget& window);

}  // namespace fwx
