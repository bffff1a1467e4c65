#include "program/ui/ProgramRun.h"

#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "inventory/GameKeyAtStart.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/WinePrefix.h"
#include "prefixes/WinePrefixCheck.h"
#include "prefixes/ui/RememberedPrefix.h"
#include "program/ui/ImportAtStart.h"
#include "program/ui/ProgramWindows.h"
#include "program/ui/RunningCopy.h"
#include "session/PlayerFilesPlace.h"
#include "session/Session.h"
#include "startup/ui/NamePrompt.h"
#include "text/Cp1252.h"
#include "usersettings/ui/RememberedPlaces.h"
#include "widgets/MessageBoxes.h"
#include "widgets/QtText.h"
#include "widgets/WindowPlacement.h"
#ifdef _WIN32
#include "platform/win32/Win32Machine.h"
#else
#include "platform/WineMachine.h"
#endif

namespace fwx {

namespace {
constexpr int kPrefixCannotOpen = 2;  // as for a --prefix that is not a Wine prefix
}

// The prefix open: its machine, the session over it and its windows, destroyed in reverse.
struct ProgramRun::Opened {
  PrefixChoice prefix;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Session> session;
  std::unique_ptr<ProgramWindows> windows;
};

ProgramPlaces ProgramPlaces::ofThisUser() {
  const std::filesystem::path home = userHomeFolder(std::getenv("HOME"));
#ifdef _WIN32
  // No prefix to remember on Windows; the windows' places are kept for this user in the same
  // file format under %APPDATA% (read as wide text: a user name beyond the code page stays whole).
  const wchar_t* appData = _wgetenv(L"APPDATA");
  const std::filesystem::path roaming = appData != nullptr ? std::filesystem::path(appData) : std::filesystem::path();
  return {home, roaming.is_absolute() ? roaming / "fairwaydex" / "fairwaydex.conf" : std::filesystem::path()};
#else
  return {home, programSettingsFile(home)};
#endif
}

ProgramRun::ProgramRun(ProgramPlaces places, Messages* messages, FolderQuestion askFolder, QObject* parent)
    : QObject(parent),
      places_(std::move(places)),
      ownMessages_(messages != nullptr ? nullptr : std::make_unique<MessageBoxes>()),
      messages_(messages != nullptr ? *messages : *ownMessages_),
      askFolder_(askFolder ? std::move(askFolder) : folderDialog(places_.home)),
      remembered_(std::make_unique<RememberedPrefix>(places_.settingsFile, messages_)),
      placeMemory_(std::make_unique<RememberedPlaces>(places_.settingsFile)),
      copy_(std::make_unique<RunningCopy>(places_.settingsFile)) {
  keepWindowsOnScreen();  // the dialogs the windows open (the chooser, messages, files) too
}

ProgramRun::~ProgramRun() {
  selection_.reset();
  opening_.reset();
  opened_.reset();
}

ProgramWindows* ProgramRun::windows() const { return opened_ ? opened_->windows.get() : nullptr; }

ProgramWindows* ProgramRun::windowsOpening() const { return opening_ ? opening_->windows.get() : nullptr; }

std::optional<PrefixChoice> ProgramRun::openPrefix() const {
  return opened_ ? std::optional<PrefixChoice>(opened_->prefix) : std::nullopt;
}

void ProgramRun::start([[maybe_unused]] const CommandLineRequest& request) {
  receivedLists_ = request.receivedLists;
#ifdef _WIN32
  // On Windows the machine is the computer itself: no prefix to choose. The player's files live
  // beside a portable program that may write its folder, else in the user's profile.
  auto machine = std::make_unique<Win32Machine>();
  Win32Machine& computer = *machine;
  opened_ = openMachine(std::move(machine), PrefixChoice{}, [this, &computer](Session& session) {
    const std::filesystem::path programFolder = runningProgramFolder();
    const std::optional<std::filesystem::path> profile = localAppDataFolder();
    const PlayerFilesPlace place =
        profile ? choosePlayerFilesPlace(programFolder, *profile / std::string(kProfileFolderName))
                : PlayerFilesPlace{programFolder, std::nullopt};
    // Messages name the folder as this computer does; only a folder the code page cannot spell
    // keeps the stand-in path, placed there.
    if (const std::optional<std::string> spelled = windowsSpellingOf(place.folder)) {
      session.workspace = Workspace::withProgramFolder(*spelled);
    } else {
      computer.placeFolder(session.workspace.programFolder, place.folder);
    }
    if (place.message) messages_.show(place.message->text);
    // A computer without the game is told first, before the name is asked for.
    if (const auto missing = gameMissingAtStart(session.machine, session.messagesShownThisRun)) {
      messages_.show(missing->text);
    }
  });
  opened_->windows->mainWindow().offerPrefixChoice(false);
  if (!opened_->windows->start()) {
    finish(EXIT_FAILURE);
    return;
  }
  importWhenMainWindowShows(*opened_->windows, std::exchange(receivedLists_, {}));
#else
  if (request.prefix) {
    // Named on the command line (--prefix, $WINEPREFIX): checked there already.
    named_ = PrefixChoice{*request.prefix, request.prefixOrigin};
    select([named = *named_](PrefixSelection& selection) { selection.confirm(named, false); }, false);
  } else {
    select([again = request.choosePrefix](PrefixSelection& selection) { selection.begin(again); }, false);
  }
#endif
}

template <class Begin>
void ProgramRun::select(Begin begin, bool overMainWindow) {
  QWidget* parent = overMainWindow && opened_ ? &opened_->windows->mainWindow() : nullptr;
  selection_ = std::make_unique<PrefixSelection>(places_.home, *remembered_, messages_, askFolder_, parent);
  if (search_) selection_->setSearch(search_);
  if (parent != nullptr) {
    selection_->setOpenPrefix(opened_->prefix.root);
    rememberedBeforeSwitch_ = remembered_->load();  // what a choice made here replaces
  }
  // Acted on once the selection's window has closed: the selection and that window go first.
  // The main window is held from the choice on, so nothing is opened from it in between.
  connect(selection_.get(), &PrefixSelection::prefixChosen, this, [this](const PrefixChoice& prefix) {
    holdOpenMainWindow(true);
    QTimer::singleShot(0, this, [this, prefix] {
      selection_.reset();
      switchTo(prefix);
    });
  });
  connect(selection_.get(), &PrefixSelection::cancelled, this, [this] {
    QTimer::singleShot(0, this, [this] {
      selection_.reset();
      if (!opened_) finish(EXIT_SUCCESS);  // left before any prefix was open: Quit
    });
  });
  begin(*selection_);
}

void ProgramRun::switchTo(const PrefixChoice& prefix) {
#ifndef _WIN32
  // Looked at again: the folder may have gone while the chooser was open.
  if (const PrefixCheck check = inspectWinePrefix(prefix.root); !check.ok()) {
    cannotOpen(prefix, describePrefixProblem(prefix.root, check), false);
    return;
  }
  if (opened_ && opened_->prefix.root == prefix.root) {  // open already: kept as it is
    holdOpenMainWindow(false);
    return;
  }
  qCInfo(prefixLog).noquote() << "opening" << prefixStatusText(prefix);
  const bool switching = opened_ != nullptr;
  opening_ = openMachine(std::make_unique<WineMachine>(WinePrefix(prefix.root)), prefix, {});
  MainWindow& mainWindow = opening_->windows->mainWindow();
  mainWindow.showPrefixStatus(prefixStatusText(prefix));
  connect(&mainWindow, &MainWindow::prefixChoiceRequested, this, &ProgramRun::chooseAnotherPrefix);
  holdOpenMainWindow(true);
  if (const Status started = opening_->windows->start(); !started) {
    opening_.reset();
    holdOpenMainWindow(false);
    cannotOpen(prefix, started.error().message, true);
    return;
  }
  NamePrompt& prompt = opening_->windows->namePrompt();
  if (switching && prompt.isVisible()) {
    // No player in that prefix yet: the player confirms a name there first, offered his own.
    prompt.offerName(toQt(GameText{opened_->session->playerName}));
    connect(&prompt, &NamePrompt::nameAccepted, this, [this] {
      if (opening_ && opening_->windows->mainWindow().isVisible()) completeOpening();
    });
    qCInfo(prefixLog).noquote() << "shown:" << prompt.windowTitle() << "|" << prefixStatusText(prefix);
    return;
  }
  completeOpening();
#else
  (void)prefix;
#endif
}

std::unique_ptr<ProgramRun::Opened> ProgramRun::openMachine(std::unique_ptr<Machine> machine, PrefixChoice prefix,
                                                            const std::function<void(Session&)>& prepare) {
  auto opened = std::make_unique<Opened>();
  opened->prefix = std::move(prefix);
  opened->machine = std::move(machine);
  opened->session = std::make_unique<Session>(Session{*opened->machine, messages_});
  if (prepare) prepare(*opened->session);
  opened->windows = std::make_unique<ProgramWindows>(*opened->session);
  opened->windows->setPlaceMemory(placeMemory_.get());
  opened->windows->setCopyNumber(copy_->number());
  opened->windows->setQuitHandler([this, shown = opened.get()] { windowsQuit(*shown); });
  return opened;
}

void ProgramRun::windowsQuit(const Opened& opened) {
  // The name prompt of a prefix opened over another was closed: the other stays open.
  if (opening_.get() == &opened && opened_) {
    abandonSwitch();
    return;
  }
  finish(EXIT_SUCCESS);
}

void ProgramRun::completeOpening() {
  opened_ = std::move(opening_);  // the windows of the prefix open before close now
  rememberedBeforeSwitch_.reset();
  named_.reset();
  // Lists named on the command line go into the first prefix that opens.
  importWhenMainWindowShows(*opened_->windows, std::exchange(receivedLists_, {}));
  Q_EMIT prefixOpened(opened_->prefix);
  // For a person or a driver looking from outside: the window is up and takes input.
  QTimer::singleShot(0, this, [this] {
    if (!opened_) return;
    ProgramWindows& windows = *opened_->windows;
    QWidget& shown = windows.mainWindow().isVisible() ? static_cast<QWidget&>(windows.mainWindow())
                                                      : static_cast<QWidget&>(windows.namePrompt());
    qCInfo(prefixLog).noquote() << "shown:" << shown.windowTitle() << "|" << prefixStatusText(opened_->prefix);
  });
}

void ProgramRun::abandonSwitch() {
  // Comes from the prompt closing: its windows go once that is over.
  QTimer::singleShot(0, this, [this] {
    if (!opening_) return;
    qCInfo(prefixLog).noquote() << "not opened:" << prefixStatusText(opening_->prefix);
    // The choice is taken back too: the next start opens the prefix that stayed open.
    if (rememberedBeforeSwitch_) {
      remembered_->save(*rememberedBeforeSwitch_);
    } else {
      remembered_->forget(opening_->prefix.root);
    }
    opening_.reset();
    holdOpenMainWindow(false);
  });
}

void ProgramRun::holdOpenMainWindow(bool held) {
  // The prefix open waits, untouched, while another opens in its place.
  if (opened_) opened_->windows->mainWindow().setEnabled(!held);
}

void ProgramRun::cannotOpen(const PrefixChoice& prefix, const std::string& reason, bool toldAlready) {
  qCInfo(prefixLog).noquote() << "cannot open:" << QString::fromStdString(reason);
  if (!toldAlready) messages_.show(utf8ToCp1252(reason));
  if (named_ && *named_ == prefix) {
    // The prefix the command line named: the program ends as for one that is no prefix.
    QTextStream(stderr) << "fairwaydex: " << QString::fromStdString(reason) << "\n";
    finish(kPrefixCannotOpen);
    return;
  }
  if (opened_ && rememberedBeforeSwitch_ && rememberedBeforeSwitch_->root != prefix.root) {
    remembered_->save(*rememberedBeforeSwitch_);  // a failed switch: the prefix open stays the one
  } else {
    remembered_->forget(prefix.root);
  }
  holdOpenMainWindow(false);  // the selection asked over it holds it again while it searches
  select([](PrefixSelection& selection) { selection.begin(true); }, true);
}

void ProgramRun::chooseAnotherPrefix() {
  if (opening_) {
    opening_->windows->namePrompt().raise();
    return;
  }
  if (selection_) {
    if (QDialog* window = selection_->openWindow()) window->raise();
    return;
  }
  select([](PrefixSelection& selection) { selection.begin(true); }, true);
}

void ProgramRun::quit() {
  opening_.reset();
  if (opened_) {
    opened_->windows->quit();  // hides its windows, then comes back through finish()
  } else {
    finish(EXIT_SUCCESS);
  }
}

void ProgramRun::finish(int status) {
  if (finished_) return;
  finished_ = true;
  Q_EMIT finished(status);
}

}  // namespace fwx
