#include <QApplication>
#include <QEventLoop>
#include <QTextStream>
#include <cstdlib>
#include <optional>

#ifdef _WIN32
#include "platform/win32/Win32Machine.h"
#else
#include "platform/WineMachine.h"
#include "platform/WinePrefix.h"
#include "prefixes/ui/PrefixChoice.h"
#include "prefixes/ui/PrefixSelection.h"
#include "prefixes/ui/RememberedPrefix.h"
#endif
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/MessageBoxes.h"
#include "startup/Session.h"
#include "program/ui/ProgramWindows.h"
#include "program/ui/CommandLine.h"

namespace {

#ifndef _WIN32
// The status with which the event loop ends when the user chose another prefix in the menu:
// the windows are closed and opened again on it.
constexpr int kReopenOnOtherPrefix = 0x7E57;

// Runs the prefix selection at start-up (no window of the program is open yet) until the
// user has chosen a prefix, or nothing when they quit.
std::optional<fwx::PrefixChoice> selectAtStart(const std::filesystem::path& home, QSettings& settings,
                                               fwx::Messages& messages, bool askAgain) {
  std::optional<fwx::PrefixChoice> chosen;
  bool decided = false;
  QEventLoop loop;
  fwx::PrefixSelection selection(home, settings, messages, fwx::folderDialog(home));
  QObject::connect(&selection, &fwx::PrefixSelection::prefixChosen, &loop, [&](const fwx::PrefixChoice& prefix) {
    chosen = prefix;
    decided = true;
    loop.quit();
  });
  QObject::connect(&selection, &fwx::PrefixSelection::cancelled, &loop, [&] {
    decided = true;
    loop.quit();
  });
  // Closing the chooser is no reason to end the program before the main window is open.
  QApplication::setQuitOnLastWindowClosed(false);
  selection.begin(askAgain);
  if (!decided) loop.exec();
  QApplication::setQuitOnLastWindowClosed(true);
  return chosen;
}

int runOnWinePrefixes(const fwx::CommandLineRequest& request) {
  const char* homeVariable = std::getenv("HOME");
  const std::filesystem::path home = fwx::userHomeFolder(homeVariable);
  QSettings* settings = fwx::newProgramSettings(qApp);
  fwx::MessageBoxes messages;

  // --prefix, then $WINEPREFIX (unless the user asked to choose), then looking for the game.
  std::optional<fwx::PrefixChoice> next;
  const char* winePrefix = std::getenv("WINEPREFIX");
  if (request.prefix) {
    next = fwx::PrefixChoice{*request.prefix, QStringLiteral("--prefix")};
  } else if (winePrefix != nullptr && *winePrefix != '\0' && !request.choosePrefix) {
    next = fwx::PrefixChoice{fwx::WinePrefix::defaultLocation(winePrefix, homeVariable), QStringLiteral("$WINEPREFIX")};
  } else {
    next = selectAtStart(home, *settings, messages, request.choosePrefix);
    if (!next) return EXIT_SUCCESS;
  }

  for (;;) {
    qCInfo(fwx::prefixLog).noquote() << "opening" << fwx::prefixStatusText(*next);
    fwx::WineMachine machine(fwx::WinePrefix(next->root));
    fwx::Session session{machine, messages};
    fwx::ProgramWindows windows(session);
    fwx::MainWindow& mainWindow = windows.mainWindow();
    mainWindow.showPrefixStatus(fwx::prefixStatusText(*next));

    std::optional<fwx::PrefixChoice> other;
    QObject::connect(&mainWindow, &fwx::MainWindow::prefixChoiceRequested, &mainWindow, [&] {
      auto* selection = new fwx::PrefixSelection(home, *settings, messages, fwx::folderDialog(home), &mainWindow);
      selection->setParent(&mainWindow);
      QObject::connect(selection, &fwx::PrefixSelection::prefixChosen, &mainWindow, [&](const fwx::PrefixChoice& prefix) {
        other = prefix;
        QCoreApplication::exit(kReopenOnOtherPrefix);
      });
      QObject::connect(selection, &fwx::PrefixSelection::cancelled, selection, &QObject::deleteLater);
      selection->begin(true);
    });

    if (!windows.start()) return EXIT_FAILURE;
    const int status = QApplication::exec();
    if (status != kReopenOnOtherPrefix || !other) return status;
    next = other;
  }
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
  // The command line first: --help, --version and a wrong option need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const auto request = fwx::parseCommandLine(arguments, out, err);
  if (const int* status = std::get_if<int>(&request)) return *status;

  QApplication application(argc, argv);
  QApplication::setApplicationName(fwx::kApplicationTitle);
  // The desktop entry the package installs: desktops show its name and icon for the windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvesk.Fairwaydex"));

#ifdef _WIN32
  // On Windows the machine is the computer itself.
  fwx::Win32Machine machine;
  fwx::MessageBoxes messages;
  fwx::Session session{machine, messages};
  fwx::ProgramWindows windows(session);
  // No Wine prefix to choose: that menu entry stays hidden.
  windows.mainWindow().offerPrefixChoice(false);
  if (!windows.start()) return EXIT_FAILURE;
  return QApplication::exec();
#else
  // The Windows machine is a Wine prefix: the one given, or the one the game is found in.
  return runOnWinePrefixes(std::get<fwx::CommandLineRequest>(request));
#endif
}
