#pragma once

#include <QString>

namespace fwx {

// Whether the windows the program opens would be on a screen a person looks at, decided from
// the environment alone, before Qt starts (without a display it could not start at all): a
// display is named (DISPLAY or WAYLAND_DISPLAY) and Qt's platform (QT_QPA_PLATFORM, its first
// choice) is not one that draws nowhere (offscreen, minimal). On Windows the desktop is always
// there.
bool windowsWouldBeSeen(const char* qpaPlatform, const char* display, const char* waylandDisplay);

// Why the start cannot go on, in a message box with the application's title, for the player
// who started the program from the desktop's menu, where standard error goes unseen. Returns
// once the box is closed. The application object must exist.
void showStartFailure(const QString& reason);

}  // namespace fwx
