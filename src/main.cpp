#include <QApplication>
#include <QTextStream>
#include <cstdlib>
#include <filesystem>

#include "appearance/ui/FocusMarkStyle.h"
#include "program/ui/CommandLine.h"
#include "program/ui/ProgramRun.h"
#include "program/ui/StartFailure.h"
#include "widgets/LocalFile.h"
#include "widgets/MessageBoxes.h"

int main(int argc, char* argv[]) {
  // The command line first: --help, --version, a wrong option and a prefix that is none need
  // no display (where there is one, a prefix refused is shown on it too). A path given keeps
  // its bytes, whatever their character set.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
#ifdef _WIN32
    arguments << QString::fromLocal8Bit(argv[i]);
#else
    arguments << fwx::localFileText(std::filesystem::path(argv[i]));
#endif
  }
  QTextStream out(stdout);
  QTextStream err(stderr);
  QString prefixRefusal;
  const auto request = fwx::parseCommandLine(arguments, out, err, std::getenv("WINEPREFIX"), &prefixRefusal);
  const int* ended = std::get_if<int>(&request);
  // A prefix that cannot be opened is told on standard error, and on screen as well for a player
  // who started the program from the desktop's menu; the program ends once that is read.
  const bool showRefusal =
      ended != nullptr && !prefixRefusal.isEmpty() &&
      fwx::windowsWouldBeSeen(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  if (ended != nullptr && !showRefusal) return *ended;

  QApplication application(argc, argv);
  QApplication::setApplicationName(fwx::kApplicationTitle);
  fwx::useClearFocusMarks();  // the focused button shows which it is, on the program's colours too
  // The desktop entry the package installs: desktops show its name and icon for the windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvesk.Fairwaydex"));
  if (showRefusal) {
    fwx::showStartFailure(prefixRefusal);
    return *ended;
  }
  // The run decides when the program ends: no window may be open for a moment between the
  // chooser and the main window, and that is no reason to end.
  QGuiApplication::setQuitOnLastWindowClosed(false);

  fwx::ProgramRun run(fwx::ProgramPlaces::ofThisUser());
  QObject::connect(
      &run, &fwx::ProgramRun::finished, &application, [](int status) { QCoreApplication::exit(status); },
      Qt::QueuedConnection);
  run.start(std::get<fwx::CommandLineRequest>(request));
  return QApplication::exec();
}
