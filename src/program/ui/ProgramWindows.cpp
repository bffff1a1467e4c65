/*
 * Creates and owns the windows of one session: the name prompt and main window live as long as
 * this object, while each window opened from them (course, library check and properties, date
 * changer, colours, credits, about, guide, who lacks what) is kept as a pointer to the last one of
 * its kind opened. start() runs start-up and shows either the prompt or the filled main window.
 * Accepting a name, a reload or a chosen colour refill the main window through loadMainWindow(),
 * and each window's load is given the text colour read afresh from the game's files. Quitting
 * hides every window, then hands over to the quit handler if one is set, else ends the
 * application's event loop.
 */
#include "program/ui/ProgramWindows.h"

#include <QCoreApplication>
#include <QScreen>
#include <utility>

#include "appearance/ui/AboutWindow.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "appearance/ui/GuideWindow.h"
#include "appearance/ui/TextColour.h"
#include "comparison/Comparison.h"
#include "comparison/PlayersInGame.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "lacks/WhoLacksWhat.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "program/ui/RunningCopy.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "startup/Startup.h"
#include "startup/ui/NamePrompt.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OpenerHold.h"
#include "widgets/WindowPlacement.h"

namespace fwx {

// A window opened from another: the desktop background, the opener held, then its load with
// the text colour given (which may show messages: they open over the place the window is about to
// take), its place over the opener, and only then on screen.
template <class Window>
Window* ProgramWindows::opened(Window* window, QWidget& opener, int textColour) {
  applyDesktopBackground(window);
  holdOpenerWhileOpen(*window, opener);
  {
    // The guard lives only for the load, inside the braces: a message the load shows is centred on
    // the place plannedPlace() works out, because the window has not been placed yet.
    const MessagesCentredOver notesOverIt([&] { return plannedPlace(*window, &opener, placeMemory_); });
    window->load(textColour);
  }
  placeWindow(*window, &opener, placeMemory_);
  window->show();
  return window;
}

void ProgramWindows::showPlaced(QWidget& window) {
  // Any window other than the main window shares the prompt's flag. Only a window's first showing
  // is placed, so a later hide and show keeps it where the user moved it.
  bool& placed = &window == mainWindow_.get() ? mainWindowPlaced_ : namePromptPlaced_;
  if (!placed) {
    placeWindow(window, nullptr, placeMemory_);
    // A copy started while another runs would open exactly over it (the same remembered or
    // centred place) and hide it: it opens beside it instead.
    if (copyNumber_ > 0 && window.screen() != nullptr) {
      // The frame's width on each side outside the client area. For example, a client left edge of
      // 108 and a frame left edge of 100 give a left margin of 8. placeForCopy() gets these
      // margins with the copy number and the screen's free area.
      const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                           window.geometry().top() - window.frameGeometry().top(),
                           window.frameGeometry().right() - window.geometry().right(),
                           window.frameGeometry().bottom() - window.geometry().bottom());
      window.setGeometry(placeForCopy(window.geometry(), frame, copyNumber_, window.screen()->availableGeometry()));
    }
  }
  // Set on every call, so from here on showing this window again never moves it.
  placed = true;
  window.show();
}

// Neither window is shown here; start() decides which one appears. listExchange_ serves the import
// and save-own-list requests with the standard dialogs.
ProgramWindows::ProgramWindows(Session& session)
    : session_(session),
      textColourLastRead_(kDefaultTextColour),
      namePrompt_(std::make_unique<NamePrompt>(session)),
      mainWindow_(std::make_unique<MainWindow>(session)),
      listExchange_(session, standardExchangeDialogs()) {
  applyDesktopBackground(namePrompt_.get());
  applyDesktopBackground(mainWindow_.get());
  connectNamePrompt();
  connectMainWindow();
}

// Deleting a kind that was never opened is deleting a null pointer, which does nothing. The prompt
// and main window are freed after this body, by their unique_ptr members.
ProgramWindows::~ProgramWindows() {
  // The windows opened from others first, each before its opener.
  for (QWidget* window : std::initializer_list<QWidget*>{dateChanger_, courseWindow_, libraryCheckWindow_,
                                                         libraryPropertiesWindow_, creditsWindow_, aboutWindow_,
                                                         guideWindow_, colourChooser_, whoLacksWhatWindow_}) {
    delete window;
  }
}

// Each accessor returns the last window of its kind opened, or nullptr before the first one.
CourseWindow* ProgramWindows::courseWindow() const { return courseWindow_; }
LibraryPropertiesWindow* ProgramWindows::libraryPropertiesWindow() const { return libraryPropertiesWindow_; }
DateChangerDialog* ProgramWindows::dateChanger() const { return dateChanger_; }
ColourChooser* ProgramWindows::colourChooser() const { return colourChooser_; }
CreditsWindow* ProgramWindows::creditsWindow() const { return creditsWindow_; }
AboutWindow* ProgramWindows::aboutWindow() const { return aboutWindow_; }
GuideWindow* ProgramWindows::guideWindow() const { return guideWindow_; }
LibraryCheckWindow* ProgramWindows::libraryCheckWindow() const { return libraryCheckWindow_; }
WhoLacksWhatWindow* ProgramWindows::whoLacksWhatWindow() const { return whoLacksWhatWindow_; }

void ProgramWindows::connectNamePrompt() {
  NamePrompt* prompt = namePrompt_.get();
  // The prompt is the context object, so these connections end when the prompt is destroyed.
  QObject::connect(prompt, &NamePrompt::nameAccepted, prompt, [this] { showMainWindowForNewName(); });
  QObject::connect(prompt, &NamePrompt::quitRequested, prompt, [this] { quit(); });
}

void ProgramWindows::connectMainWindow() {
  MainWindow* main = mainWindow_.get();
  QObject::connect(main, &MainWindow::courseChosen, main,
                   [this](const std::string& course, const std::vector<std::string>& libraries) {
                     openCourseWindow(course, libraries);
                   });
  QObject::connect(main, &MainWindow::libraryChosen, main,
                   [this](const std::string& library) { openLibraryPropertiesWindow(library); });
  QObject::connect(main, &MainWindow::creditsRequested, main, [this] { openCreditsWindow(); });
  QObject::connect(main, &MainWindow::aboutRequested, main, [this] { openAboutWindow(); });
  QObject::connect(main, &MainWindow::guideRequested, main, [this] { openGuideWindow(); });
  QObject::connect(main, &MainWindow::libraryCheckRequested, main,
                   [this](const std::vector<std::string>& libraries) { openLibraryCheckWindow(libraries); });
  QObject::connect(main, &MainWindow::coloursRequested, main, [this] { openColourChooser(); });
  QObject::connect(main, &MainWindow::compareRequested, main,
                   [this](const std::vector<std::string>& players) { compare(players); });
  QObject::connect(main, &MainWindow::whoLacksWhatRequested, main,
                   [this](const std::vector<std::string>& players) { openWhoLacksWhatWindow(players); });
  // Reload fills the main window again with a text colour read afresh.
  QObject::connect(main, &MainWindow::reloadRequested, main, [this] { loadMainWindow(); });
  QObject::connect(main, &MainWindow::quitRequested, main, [this] { quit(); });
  QObject::connect(main, &MainWindow::nameNeeded, main, [this] { askForName(); });
  // A cancelled chooser gives an empty list, which importReceivedLists() returns on at once.
  QObject::connect(main, &MainWindow::receivedListsImportRequested, main,
                   [this] { importReceivedLists(listExchange_.chooseReceivedLists(mainWindow_.get())); });
  QObject::connect(main, &MainWindow::receivedListsDropped, main,
                   [this](const QStringList& files) { importReceivedLists(files); });
  QObject::connect(main, &MainWindow::ownListSaveRequested, main,
                   [this] { listExchange_.saveOwnListAs(mainWindow_.get()); });
  QObject::connect(main, &MainWindow::nameForgotten, main, [this] {
    // Start-up again, as for a first run, with the prompt in front.
    start();
    // The prompt is shown before the main window hides, so one of the two is always on screen.
    showPlaced(*namePrompt_);
    mainWindow_->hide();
  });
}

Status ProgramWindows::start() {
  auto decision = runStartup(session_.machine, session_.workspace);
  // The failure's message is shown here; the caller only gets the error back to decide on the run.
  if (!decision) {
    session_.messages.show(decision.error().message);
    return failure(decision.error());
  }
  // With a prompt needed, the main window is neither loaded nor shown until a name is accepted.
  if (decision->needsNamePrompt()) {
    showPlaced(*namePrompt_);
  } else {
    namePrompt_->hide();
    loadMainWindow();
    showPlaced(*mainWindow_);
  }
  // Cleared in both branches, so the prompt never shows a name typed before.
  namePrompt_->clearName();
  return {};
}

void ProgramWindows::showMainWindowForNewName() {
  // The main window is filled (and coloured) before it is shown, as at start-up: a message of
  // its load never stands over an empty window. A load that finds no valid name after all
  // shows the prompt again instead.
  namePrompt_->hide();
  loadMainWindow();
  // The load can raise nameNeeded, whose askForName() shows the prompt and hides the main window;
  // the main window is shown only if the prompt stayed hidden.
  if (!namePrompt_->isVisible()) showPlaced(*mainWindow_);
}

int ProgramWindows::readTextColour() {
  // Each window's load reads the file afresh, as the game's players know it: a number edited
  // into config.csv shows in the next window opened.
  textColourLastRead_ = loadTextColour(session_.machine, session_.workspace);
  // Kept so the colour chooser can start from it without a read; before the first read it is
  // kDefaultTextColour.
  return textColourLastRead_;
}

void ProgramWindows::loadMainWindow() { mainWindow_->load(readTextColour()); }

// Clears the prompt, shows it, then hides the main window, like a fresh start without running
// start-up again.
void ProgramWindows::askForName() {
  namePrompt_->clearName();
  showPlaced(*namePrompt_);
  mainWindow_->hide();
}

CourseWindow* ProgramWindows::openCourseWindow(const std::string& course,
                                               const std::vector<std::string>& installedLibraries, QWidget* opener) {
  auto* window = new CourseWindow(session_, course, installedLibraries);
  courseWindow_ = window;
  // Each date change opens its own date changer over this course window, and each attempt reloads
  // the course window with a freshly read colour.
  QObject::connect(window, &CourseWindow::dateChangeRequested, window,
                   [this, window](const DateChangeRequest& request) {
                     // The course window lists the file's date: after an attempt it is read again.
                     QObject::connect(openDateChanger(request, *window), &DateChangerDialog::dateChangeAttempted,
                                      window, [this, window] { window->load(readTextColour()); });
                   });
  return opened(window, opener != nullptr ? *opener : *mainWindow_, readTextColour());
}

LibraryCheckWindow* ProgramWindows::openLibraryCheckWindow(const std::vector<std::string>& installedLibraries) {
  auto* window = new LibraryCheckWindow(session_, installedLibraries);
  libraryCheckWindow_ = window;
  // Its courses open as from Installed Courses, over the check, which stays open behind.
  QObject::connect(window, &LibraryCheckWindow::courseChosen, window,
                   [this, window](const std::string& course, const std::vector<std::string>& libraries) {
                     openCourseWindow(course, libraries, window);
                   });
  return opened(window, *mainWindow_, readTextColour());
}

DateChangerDialog* ProgramWindows::openDateChanger(const DateChangeRequest& request, QWidget& opener) {
  dateChanger_ = opened(new DateChangerDialog(session_, request), opener, readTextColour());
  return dateChanger_;
}

LibraryPropertiesWindow* ProgramWindows::openLibraryPropertiesWindow(const std::string& library) {
  libraryPropertiesWindow_ = opened(new LibraryPropertiesWindow(session_, library), *mainWindow_, readTextColour());
  return libraryPropertiesWindow_;
}

ColourChooser* ProgramWindows::openColourChooser() {
  auto* chooser = new ColourChooser(session_);
  colourChooser_ = chooser;
  // The main window is the context object: a colour chosen after the main window has gone triggers
  // no reload.
  QObject::connect(chooser, &ColourChooser::colourChosen, mainWindow_.get(), [this] { loadMainWindow(); });
  // The chooser reads no file: it starts from the colour in force.
  return opened(chooser, *mainWindow_, textColourLastRead_);
}

CreditsWindow* ProgramWindows::openCreditsWindow(QWidget* opener) {
  creditsWindow_ = opened(new CreditsWindow(), opener != nullptr ? *opener : *mainWindow_, readTextColour());
  return creditsWindow_;
}

AboutWindow* ProgramWindows::openAboutWindow() {
  auto* window = new AboutWindow(session_);
  aboutWindow_ = window;
  // Its Credits... opens the credits over it.
  QObject::connect(window, &AboutWindow::creditsRequested, window, [this, window] { openCreditsWindow(window); });
  return opened(window, *mainWindow_, readTextColour());
}

GuideWindow* ProgramWindows::openGuideWindow() {
  guideWindow_ = opened(new GuideWindow(), *mainWindow_, readTextColour());
  return guideWindow_;
}

void ProgramWindows::compare(const std::vector<std::string>& players) {
  // Too few players is refused with a message before any file is read, and the main window's state
  // is left as it was.
  if (const auto refusal = tooFewPlayersToCompare(players)) {
    session_.messages.show(*refusal);
    return;
  }
  // The main window shows it is comparing before the read. A failed read switches it to the failed
  // state before the message appears.
  mainWindow_->showComparing();
  const auto game = readPlayersInGame(session_.machine, session_.workspace, players);
  if (!game) {
    mainWindow_->showComparisonFailed();
    session_.messages.show(game.error().message);
    return;
  }
  mainWindow_->showCommonCourses(commonCourses(game->lists));
}

// Imports can overlap: the exchange's dialogs and messages run event loops, in which a drop or
// another import request can arrive.
void ProgramWindows::importReceivedLists(const QStringList& files) {
  if (files.isEmpty()) return;
  // Files that arrive meanwhile are queued, not imported inside the running import. For example,
  // with A importing and B then C dropped, the queue holds B and C; after A's summary, one more
  // call imports B and C together.
  if (importing_) {
    filesToImportNext_ += files;
    return;
  }
  importing_ = true;
  const ImportRunResult run = listExchange_.importFiles(mainWindow_.get(), files);
  importing_ = false;
  // Work already queued, such as painting, is done before the lists refresh and the summary, but
  // no click or key is handled in between.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The stored lists are refreshed only when at least one import stored something.
  if (storedAny(run.imports)) mainWindow_->refreshStoredLists();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const Message summary = importSummary(run.imports, run.notImported);
  session_.messages.show(summary.text, summary.detail);
  // The queued files go through the same path. An empty queue returns at once and ends the chain.
  importReceivedLists(std::exchange(filesToImportNext_, {}));
}

WhoLacksWhatWindow* ProgramWindows::openWhoLacksWhatWindow(const std::vector<std::string>& players) {
  // When the players' files cannot be read, the message is shown and no window opens.
  auto game = readPlayersInGame(session_.machine, session_.workspace, players);
  if (!game) {
    session_.messages.show(game.error().message);
    return nullptr;
  }
  whoLacksWhatWindow_ =
      opened(new WhoLacksWhatWindow(session_, whoLacksWhatOf(std::move(*game))), *mainWindow_, readTextColour());
  return whoLacksWhatWindow_;
}

// Windows never opened are null and skipped. The prompt and main window are hidden last, after the
// windows opened over them.
void ProgramWindows::quit() {
  // Hidden now and destroyed with this object once the event loop has ended.
  for (QWidget* window : std::initializer_list<QWidget*>{
           dateChanger_, courseWindow_, libraryCheckWindow_, libraryPropertiesWindow_, creditsWindow_, aboutWindow_,
           guideWindow_, colourChooser_, whoLacksWhatWindow_, namePrompt_.get(), mainWindow_.get()}) {
    if (window != nullptr) window->hide();
  }
  // The owner's handler decides what quitting means, such as only giving up a switch; without a
  // handler the application's event loop ends.
  if (quitHandler_) {
    quitHandler_();
  } else {
    QCoreApplication::quit();
  }
}

}  // namespace fwx
