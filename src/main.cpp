#include <QApplication>
#include <cstdlib>

#ifdef _WIN32
#include "platform/win32/Win32Machine.h"
#else
#include "platform/WineMachine.h"
#include "platform/WinePrefix.h"
#endif
#include "platform/ui/MessageBoxes.h"
#include "startup/Session.h"
#include "program/ui/ProgramWindows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(fwx::kApplicationTitle);

#ifdef _WIN32
  // On Windows the machine is the computer itself.
  fwx::Win32Machine machine;
#else
  // The Windows machine is the Wine prefix, found as Wine itself finds it.
  fwx::WineMachine machine(fwx::WinePrefix(fwx::WinePrefix::defaultLocation(std::getenv("WINEPREFIX"), std::getenv("HOME"))));
#endif
  fwx::MessageBoxes messages;
  fwx::Session session{machine, messages};
  fwx::ProgramWindows windows(session);
  if (!windows.start()) return EXIT_FAILURE;
  return QApplication::exec();
}
