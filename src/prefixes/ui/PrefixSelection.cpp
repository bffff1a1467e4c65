#include "prefixes/ui/PrefixSelection.h"

#include "prefixes/AddOnCounts.h"
#include "prefixes/GamePrefixScan.h"
#include "prefixes/ui/NoGameFound.h"
#include "prefixes/ui/PrefixChooser.h"
#include "prefixes/ui/RememberedPrefix.h"

namespace fwx {

Q_LOGGING_CATEGORY(prefixLog, "fairwaydex.prefixes", QtWarningMsg)

PrefixSelection::PrefixSelection(std::filesystem::path home, QSettings& settings, Messages& messages,
                                 FolderQuestion askFolder, QWidget* dialogParent)
    : home_(std::move(home)),
      settings_(settings),
      messages_(messages),
      askFolder_(std::move(askFolder)),
      dialogParent_(dialogParent) {}

void PrefixSelection::begin(bool askAgain) {
  if (!askAgain) {
    if (auto remembered = RememberedPrefix(settings_).load()) {
      Q_EMIT prefixChosen(*remembered);
      return;
    }
  }
  const std::vector<PrefixCandidate> found = findGamePrefixes(home_);
  const QString leave = dialogParent_ ? QStringLiteral("Cancel") : QStringLiteral("Quit");
  if (found.size() == 1 && !askAgain) {
    Q_EMIT prefixChosen({found.front().root, QString::fromStdString(found.front().launcher)});
    return;
  }
  if (found.empty()) {
    qCInfo(prefixLog) << "no prefix with the game";
    show(new NoGameFound(messages_, askFolder_, leave, dialogParent_));
    return;
  }
  // The counts cost a whole read of each registry: only the chooser shows them.
  std::vector<ChooserEntry> entries;
  for (const auto& prefix : found) {
    auto counts = countAddOns(prefix.root);
    entries.push_back({{prefix.root, QString::fromStdString(prefix.launcher)},
                       counts ? std::optional<AddOnCounts>(*counts) : std::nullopt});
    qCInfo(prefixLog).noquote() << "chooser:" << QString::fromStdString(prefix.launcher) << "|"
                                << (counts ? QString::number(counts->courses) : QStringLiteral("?")) << "courses |"
                                << (counts ? QString::number(counts->libraries) : QStringLiteral("?")) << "libraries |"
                                << QString::fromStdString(prefix.root.string());
  }
  show(new PrefixChooser(entries, messages_, askFolder_, leave, dialogParent_));
}

void PrefixSelection::show(QDialog* window) {
  window_ = window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (dialogParent_) window->setWindowModality(Qt::WindowModal);
  const auto chosen = [this](const PrefixChoice& prefix) {
    RememberedPrefix(settings_).save(prefix);
    Q_EMIT prefixChosen(prefix);
  };
  if (auto* chooser = qobject_cast<PrefixChooser*>(window)) {
    connect(chooser, &PrefixChooser::prefixChosen, this, chosen);
  } else if (auto* none = qobject_cast<NoGameFound*>(window)) {
    connect(none, &NoGameFound::prefixChosen, this, chosen);
  }
  connect(window, &QDialog::rejected, this, &PrefixSelection::cancelled);
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace fwx
