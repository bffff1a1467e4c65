#include <QApplication>
#include <cstdlib>

#include "platform/WineMachine.h"
#include "platform/WinePrefix.h"
#include "platform/ui/MessageBoxes.h"
#include "startup/Session.h"
#include "startup/ui/Windows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(fwx::kApplicationTitle);

  // The Windows machine is the Wine prefix, found as Wine itself finds it.
  fwx::WineMachine machine(fwx::WinePrefix(fwx::WinePrefix::defaultLocation(std::getenv("WINEPREFIX"), std::getenv("HOME"))));
  fwx::MessageBoxes messages;
  fwx::Session session{machine, messages};
  fwx::Windows windows(session);
  if (!windows.start()) return EXIT_FAILURE;
  return QApplication::exec();
}
