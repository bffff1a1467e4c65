#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <optional>

#include "prefixes/ui/PrefixChoice.h"
#include "prefixes/ui/PrefixSearch.h"

namespace fwx {

class Messages;
class RememberedPrefix;

// Decides which Wine prefix the program opens. Without a prefix given: the remembered choice
// while it is still a prefix (one that is not any more is told and forgotten), else the one
// prefix the game was found in; with several, the chooser, and with none, the window that
// says so. A prefix the user names (--prefix, $WINEPREFIX, a folder picked in a window) and the
// one remembered are first looked into: where the game is not installed the user is told so,
// before anything is written there, and offered the prefixes where it is, or that one anyway
// (which leaves the remembered choice as it was). A choice made in a window is remembered. The
// search for the game runs off the interface thread; the window the selection was asked over
// (the main window) waits for it, held, and then under the chooser.
// Emits exactly one of prefixChosen and cancelled per begin() or confirm().
class PrefixSelection : public QObject {
  Q_OBJECT

 public:
  PrefixSelection(std::filesystem::path home, RememberedPrefix& remembered, Messages& messages,
                  FolderQuestion askFolder, QWidget* dialogParent = nullptr);
  ~PrefixSelection() override;

  // The search for the game, for tests; run on a thread of its own.
  using Search = std::function<PrefixSearchResult(const std::optional<std::filesystem::path>& asked)>;
  void setSearch(Search search) { search_ = std::move(search); }
  // The prefix the program has open, which the chooser marks and preselects.
  void setOpenPrefix(std::optional<std::filesystem::path> root) { openNow_ = std::move(root); }

  // askAgain: the user asked to choose (--choose-prefix, the menu); the chooser is shown even
  // for a remembered or a single prefix.
  void begin(bool askAgain);
  // A prefix the user named, already checked to be one (inspectWinePrefix). `remember`: it is
  // remembered once opened (a folder picked in a window), not so one of the command line.
  void confirm(const PrefixChoice& prefix, bool remember);

  // The chooser or the none-found window while it is open.
  QDialog* openWindow() const { return window_; }
  // Whether a search for the game is running.
  bool searching() const { return running_ && running_->running(); }

 Q_SIGNALS:
  void prefixChosen(const fwx::PrefixChoice& prefix);
  void cancelled();

 private:
  void search(const std::optional<std::filesystem::path>& asked, PrefixSearch::Done done);
  void offer(PrefixSearchResult result, const std::optional<PrefixChoice>& withoutGame, bool remember);
  void show(QDialog* window, const std::optional<PrefixChoice>& withoutGame, bool remember);
  QString leaveText() const;
  // Holds (disables) the window the selection was asked over, or gives it back.
  void holdDialogParent(bool held);

  std::filesystem::path home_;
  RememberedPrefix& remembered_;
  Messages& messages_;
  FolderQuestion askFolder_;
  QPointer<QWidget> dialogParent_;
  QPointer<QDialog> window_;
  Search search_;
  std::optional<std::filesystem::path> openNow_;
  std::unique_ptr<PrefixSearch> running_;
  bool holding_ = false;
};

}  // namespace fwx
