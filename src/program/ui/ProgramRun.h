#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "prefixes/ui/PrefixChoice.h"
#include "prefixes/ui/PrefixSelection.h"
#include "program/ui/CommandLine.h"

namespace fwx {

class Machine;
class Messages;
class ProgramWindows;
class RememberedPrefix;
class RememberedPlaces;
class RunningCopy;
struct Session;

// Where the program finds the user's things: the home folder (where Wine's launchers keep
// their prefixes) and the settings file.
struct ProgramPlaces {
  std::filesystem::path home;
  std::filesystem::path settingsFile;
  // $HOME (or the account's home folder) and ~/.config/fairwaydex/fairwaydex.conf; on Windows
  // the settings file is %APPDATA%\fairwaydex\fairwaydex.conf (none without %APPDATA%).
  static ProgramPlaces ofThisUser();
};

// One run of the program, from the command line's request to its end: it owns the settings,
// the message boxes, the choice of a prefix and, for the prefix open, its machine, session and
// windows, and the windows' places. Another prefix is opened in place of the one open (File >
// Choose Game Prefix...): the one open stays, its main window held from the request on (so no
// dialog or question of its windows, each with an event loop of its own, is open when they go),
// until the other has opened; a prefix without a player yet first asks for a name (offering the
// current one), and closing that prompt leaves the one open as it was. Then the windows of the
// one open close. The run ends by `finished` with the status to exit with: 0 when the user quits
// or leaves the chooser before any prefix is open, 2 when a prefix the command line names cannot
// be opened.
class ProgramRun : public QObject {
  Q_OBJECT

 public:
  // The messages and the folder question are the program's own unless given (tests).
  explicit ProgramRun(ProgramPlaces places, Messages* messages = nullptr, FolderQuestion askFolder = {},
                      QObject* parent = nullptr);
  ~ProgramRun() override;

  void start(const CommandLineRequest& request);

  // The windows of the prefix open, or nullptr.
  ProgramWindows* windows() const;
  // The windows of the prefix being opened in place of the one open while its name prompt
  // waits for the player, or nullptr.
  ProgramWindows* windowsOpening() const;
  std::optional<PrefixChoice> openPrefix() const;
  // The choice of a prefix while one is being made (a search, the chooser), or nullptr.
  PrefixSelection* selection() const { return selection_.get(); }
  // The search for the game every selection uses (tests: one that waits for them).
  void setSearch(PrefixSelection::Search search) { search_ = std::move(search); }

 public Q_SLOTS:
  // Opens `prefix` in place of the prefix open. One that cannot be opened is told, forgotten
  // when it was remembered, and the chooser offered.
  void switchTo(const fwx::PrefixChoice& prefix);
  // File > Choose Game Prefix...: the chooser over the main window.
  void chooseAnotherPrefix();
  // QUIT: every window hidden, the run finished.
  void quit();

 Q_SIGNALS:
  void prefixOpened(const fwx::PrefixChoice& prefix);
  void finished(int status);

 private:
  struct Opened;
  // A machine opened the same way on both systems: the session over it (which `prepare` may
  // set up before any window reads it), then its windows, which keep their places and end
  // through windowsQuit().
  std::unique_ptr<Opened> openMachine(std::unique_ptr<Machine> machine, PrefixChoice prefix,
                                      const std::function<void(Session&)>& prepare);
  // QUIT or a closed name prompt in the windows of `opened`: while that prefix is being opened
  // over another, the switch is given up; otherwise the program ends.
  void windowsQuit(const Opened& opened);
  template <class Begin>
  void select(Begin begin, bool overMainWindow);
  void cannotOpen(const PrefixChoice& prefix, const std::string& reason, bool toldAlready);
  void holdOpenMainWindow(bool held);
  void completeOpening();
  void abandonSwitch();
  void finish(int status);

  ProgramPlaces places_;
  std::unique_ptr<Messages> ownMessages_;
  Messages& messages_;
  FolderQuestion askFolder_;
  std::unique_ptr<RememberedPrefix> remembered_;
  std::unique_ptr<RememberedPlaces> placeMemory_;  // the windows' places, in the same file
  std::unique_ptr<RunningCopy> copy_;              // which copy of the program this is
  PrefixSelection::Search search_;
  std::unique_ptr<PrefixSelection> selection_;
  std::unique_ptr<Opened> opened_;
  std::unique_ptr<Opened> opening_;                     // in place of opened_ once its player is known
  std::optional<PrefixChoice> rememberedBeforeSwitch_;  // given back when a switch is abandoned
  std::optional<PrefixChoice> named_;                   // the prefix the command line names, until it is open
  QStringList receivedLists_;                           // the lists the command line names, until a prefix is open
  bool finished_ = false;
};

}  // namespace fwx
