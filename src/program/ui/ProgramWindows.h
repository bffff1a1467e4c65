#pragma once

#include <QWidget>

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/ui/ListExchange.h"
#include "filetime/DateChangeRequest.h"
#include "platform/Expected.h"

namespace fwx {

struct Session;
class NamePrompt;
class MainWindow;
class CourseWindow;
class LibraryPropertiesWindow;
class LibraryCheckWindow;
class DateChangerDialog;
class ColourChooser;
class CreditsWindow;
class AboutWindow;
class GuideWindow;
class WhoLacksWhatWindow;
class WindowPlaceMemory;

// The program's windows: it creates them, connects what one asks for to the window that
// answers, and owns them. The name prompt and the main window live until QUIT; every other
// window is made when it is opened, stays with its opener (transient for it, centred over it),
// keeps it disabled while it is open, and is deleted when it closes. Every window opens within
// the screen, where it was last time when a memory of places is given.
class ProgramWindows {
 public:
  explicit ProgramWindows(Session& session);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // Start-up: makes the workspace, then shows the name prompt or the main window. Fails when
  // the workspace cannot be made (the reason has been shown, and is the failure's text).
  Status start();

  NamePrompt& namePrompt() { return *namePrompt_; }
  MainWindow& mainWindow() { return *mainWindow_; }

  // The open window of each kind, or nullptr.
  CourseWindow* courseWindow() const;
  LibraryPropertiesWindow* libraryPropertiesWindow() const;
  DateChangerDialog* dateChanger() const;
  ColourChooser* colourChooser() const;
  CreditsWindow* creditsWindow() const;
  AboutWindow* aboutWindow() const;
  GuideWindow* guideWindow() const;
  LibraryCheckWindow* libraryCheckWindow() const;
  WhoLacksWhatWindow* whoLacksWhatWindow() const;

  // Each opens its window over `opener` (the main window unless said), loaded and shown; what
  // the main window and the course window ask for comes here.
  CourseWindow* openCourseWindow(const std::string& course, const std::vector<std::string>& installedLibraries,
                                 QWidget* opener = nullptr);
  LibraryCheckWindow* openLibraryCheckWindow(const std::vector<std::string>& installedLibraries);
  LibraryPropertiesWindow* openLibraryPropertiesWindow(const std::string& library);
  DateChangerDialog* openDateChanger(const DateChangeRequest& request, QWidget& opener);
  ColourChooser* openColourChooser();
  CreditsWindow* openCreditsWindow(QWidget* opener = nullptr);
  AboutWindow* openAboutWindow();
  GuideWindow* openGuideWindow();
  // Reads the players' lists first: with fewer than 2 players, or a list that cannot be read,
  // the message says why and no window opens (nullptr).
  WhoLacksWhatWindow* openWhoLacksWhatWindow(const std::vector<std::string>& players);
  // COMPARE: the main window shows the courses every player in the game has; with fewer than 2
  // players, or a list that cannot be read, the message says why.
  void compare(const std::vector<std::string>& players);

  // Loads the main window again with the text colour read afresh (RESET, a colour chosen, a new
  // name).
  void loadMainWindow();

  // The text colour number last read from config.csv for a window: the colour in force, which
  // the colour chooser starts from.
  int textColourLastRead() const { return textColourLastRead_; }

  // The dialogs of exchanging course lists (tests answer them directly).
  void setExchangeDialogs(ExchangeDialogs dialogs) { listExchange_.setDialogs(std::move(dialogs)); }
  // For tests: the import's progress timing and a call after each file (ImportProgress.h).
  void setImportTiming(ImportProgressTiming timing, std::function<void(std::size_t done)> afterEachFile = {}) {
    listExchange_.setImportTiming(timing, std::move(afterEachFile));
  }
  // Imports received lists (local paths) over the main window; the stored lists are read again
  // when any was stored, then one message sums up what became of each file. Files that come
  // while an import runs (dropped on the window as it repaints) are imported after it.
  void importReceivedLists(const QStringList& files);

  // QUIT: hides every window and ends the program: through the handler set here (the program's
  // run), else by ending Qt's event loop.
  void quit();
  void setQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }

  // Where the windows' places are kept between runs (none: each opens at its centred place).
  // Set before start(); it must outlive the windows.
  void setPlaceMemory(WindowPlaceMemory* memory) { placeMemory_ = memory; }
  // Which copy of the program this is among those running (RunningCopy): a later copy's windows
  // of their own open offset from the first's, not over them. Set before start().
  void setCopyNumber(int copy) { copyNumber_ = copy; }

 private:
  void connectNamePrompt();
  void connectMainWindow();
  void showMainWindowForNewName();
  void askForName();
  // Reads config.csv's colour number for a window being loaded, and keeps it as the one in force.
  int readTextColour();
  template <class Window>
  Window* opened(Window* window, QWidget& opener, int textColour);
  // Shows the main window or the name prompt, placed on its first showing.
  void showPlaced(QWidget& window);

  Session& session_;
  int textColourLastRead_;
  std::function<void()> quitHandler_;
  WindowPlaceMemory* placeMemory_ = nullptr;
  int copyNumber_ = 0;
  bool mainWindowPlaced_ = false;
  bool namePromptPlaced_ = false;
  std::unique_ptr<NamePrompt> namePrompt_;
  std::unique_ptr<MainWindow> mainWindow_;
  ListExchange listExchange_;
  bool importing_ = false;
  QStringList filesToImportNext_;
  QPointer<CourseWindow> courseWindow_;
  QPointer<LibraryPropertiesWindow> libraryPropertiesWindow_;
  QPointer<DateChangerDialog> dateChanger_;
  QPointer<ColourChooser> colourChooser_;
  QPointer<CreditsWindow> creditsWindow_;
  QPointer<AboutWindow> aboutWindow_;
  QPointer<GuideWindow> guideWindow_;
  QPointer<LibraryCheckWindow> libraryCheckWindow_;
  QPointer<WhoLacksWhatWindow> whoLacksWhatWindow_;
};

}  // namespace fwx
