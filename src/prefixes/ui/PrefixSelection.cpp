#include "prefixes/ui/PrefixSelection.h"

#include "platform/Messages.h"
#include "prefixes/WinePrefixCheck.h"
#include "prefixes/ui/NoGameFound.h"
#include "prefixes/ui/PrefixChooser.h"
#include "prefixes/ui/RememberedPrefix.h"
#include "text/Cp1252.h"
#include "widgets/LocalFile.h"

namespace fwx {

PrefixSelection::PrefixSelection(std::filesystem::path home, RememberedPrefix& remembered, Messages& messages,
                                 FolderQuestion askFolder, QWidget* dialogParent)
    : home_(std::move(home)),
      remembered_(remembered),
      messages_(messages),
      askFolder_(std::move(askFolder)),
      dialogParent_(dialogParent),
      search_(
          [home = home_](const std::optional<std::filesystem::path>& asked) { return searchForGame(home, asked); }) {}

PrefixSelection::~PrefixSelection() {
  // A window of its own still open goes with it (one over the main window goes with that).
  if (window_ && !dialogParent_) delete window_.data();
  holdDialogParent(false);
}

void PrefixSelection::holdDialogParent(bool held) {
  if (holding_ == held) return;
  holding_ = held;
  if (dialogParent_) dialogParent_->setEnabled(!held);
}

void PrefixSelection::begin(bool askAgain) {
  if (!askAgain) {
    if (auto remembered = remembered_.load()) {
      const PrefixCheck check = inspectWinePrefix(remembered->root);
      if (check.ok()) {
        // Asked about as a prefix named on the command line is: the game may have gone from it.
        confirm(*remembered, false);
        return;
      }
      // Gone, moved or spoilt since: said once, and not tried again at the next start.
      qCInfo(prefixLog).noquote() << "forgotten:"
                                  << QString::fromStdString(describePrefixProblem(remembered->root, check));
      messages_.show(utf8ToCp1252("The Wine prefix chosen last time cannot be opened any more: " +
                                  describePrefixProblem(remembered->root, check)));
      remembered_.forget(remembered->root);
    }
  }
  search(std::nullopt, [this, askAgain](PrefixSearchResult result) {
    if (result.found.size() == 1 && !askAgain) {
      Q_EMIT prefixChosen(result.found.front().prefix);
      return;
    }
    offer(std::move(result), std::nullopt, false);
  });
}

void PrefixSelection::confirm(const PrefixChoice& prefix, bool remember) {
  search(prefix.root, [this, prefix, remember](PrefixSearchResult result) {
    if (result.askedHasGame.value_or(false)) {
      if (remember) remembered_.save(prefix);
      Q_EMIT prefixChosen(prefix);
      return;
    }
    qCInfo(prefixLog).noquote() << "no game in:" << displayPath(prefix.root);
    if (!result.askedReadError.empty()) {
      result.passedOver.insert(result.passedOver.begin(),
                               {{prefix.root, prefix.origin.toStdString()}, result.askedReadError});
    }
    offer(std::move(result), prefix, remember);
  });
}

void PrefixSelection::search(const std::optional<std::filesystem::path>& asked, PrefixSearch::Done done) {
  // The window asked over waits, held, while the search runs: a file dialog or a question opened
  // from it meanwhile would still be running its own event loop when the chooser comes, and the
  // prefix chosen there replaces that window, dialog and all. Once the chooser is up, its
  // modality keeps the window waiting.
  holdDialogParent(true);
  running_ = std::make_unique<PrefixSearch>([search = search_, asked] { return search(asked); },
                                            [this, done = std::move(done)](PrefixSearchResult result) {
                                              holdDialogParent(false);
                                              for (const auto& prefix : result.passedOver) {
                                                qCInfo(prefixLog).noquote()
                                                    << "not read:" << QString::fromStdString(prefix.reason);
                                              }
                                              done(std::move(result));
                                            });
}

void PrefixSelection::offer(PrefixSearchResult result, const std::optional<PrefixChoice>& withoutGame, bool remember) {
  if (result.found.empty() && !withoutGame) {
    qCInfo(prefixLog) << "no prefix with the game";
    show(new NoGameFound(messages_, askFolder_, leaveText(), result.passedOver, dialogParent_), withoutGame, remember);
    return;
  }
  for (const auto& entry : result.found) {
    const auto& counts = entry.counts;
    qCInfo(prefixLog).noquote() << "chooser:" << entry.prefix.origin << "|"
                                << (counts ? QString::number(counts->courses) : QStringLiteral("?")) << "courses |"
                                << (counts ? QString::number(counts->libraries) : QStringLiteral("?")) << "libraries |"
                                << displayPath(entry.prefix.root);
  }
  ChooserContent content{std::move(result.found), std::move(result.passedOver), withoutGame, openNow_};
  show(new PrefixChooser(std::move(content), messages_, askFolder_, leaveText(), dialogParent_), withoutGame, remember);
}

void PrefixSelection::show(QDialog* window, const std::optional<PrefixChoice>& withoutGame, bool remember) {
  window_ = window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (dialogParent_) window->setWindowModality(Qt::WindowModal);
  const auto picked = [this](const PrefixChoice& folder) { confirm(folder, true); };
  if (auto* chooser = qobject_cast<PrefixChooser*>(window)) {
    connect(chooser, &PrefixChooser::prefixChosen, this, [this, withoutGame, remember](const PrefixChoice& prefix) {
      // A choice made here is remembered; the prefix without the game only as the user named it.
      if (remember || prefix != withoutGame) remembered_.save(prefix);
      Q_EMIT prefixChosen(prefix);
    });
    connect(chooser, &PrefixChooser::folderPicked, this, picked);
  } else if (auto* none = qobject_cast<NoGameFound*>(window)) {
    connect(none, &NoGameFound::folderPicked, this, picked);
  }
  connect(window, &QDialog::rejected, this, &PrefixSelection::cancelled);
  window->show();
  window->raise();
  window->activateWindow();
  qCInfo(prefixLog).noquote() << "shown:" << window->windowTitle();
}

QString PrefixSelection::leaveText() const { return dialogParent_ ? QStringLiteral("Cancel") : QStringLiteral("Quit"); }

}  // namespace fwx
