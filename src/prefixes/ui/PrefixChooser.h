#pragma once

#include <QDialog>
#include <filesystem>
#include <optional>
#include <vector>

#include "prefixes/AddOnCounts.h"
#include "prefixes/GamePrefixScan.h"
#include "prefixes/ui/PrefixChoice.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fwx {

class Messages;

// One prefix in the chooser: where it is, which launcher keeps it, what the game has in it
// (nothing when its registry could not be read).
struct ChooserEntry {
  PrefixChoice prefix;
  std::optional<AddOnCounts> counts;
};

struct ChooserContent {
  std::vector<ChooserEntry> entries;         // the prefixes the game is installed in
  std::vector<PassedOverPrefix> passedOver;  // the places that could not be looked into
  // A prefix the user named where the game is not installed: the chooser says so and offers
  // to open it anyway.
  std::optional<PrefixChoice> withoutGame;
  // The prefix the program has open now (when choosing another): marked and preselected.
  std::optional<std::filesystem::path> openNow;
};

// Lists the prefixes the game is installed in, one row each with its launcher, numbers of
// courses and libraries and path; the user opens one (Open or a double-click), opens the
// prefix without the game anyway, or picks a folder of their own. Below the list it names the
// prefixes that could not be read, and why. Emits prefixChosen or folderPicked and closes, or
// closes rejected. The prefix open now, if listed, is marked " (open now)" and preselected.
class PrefixChooser : public QDialog {
  Q_OBJECT

 public:
  static inline const QString kTitle = QStringLiteral("Choose the Game's Wine Prefix");

  // `leaveText` names the button that closes without a choice: "Quit" before the program has
  // opened a prefix, "Cancel" afterwards.
  PrefixChooser(ChooserContent content, Messages& messages, FolderQuestion askFolder, const QString& leaveText,
                QWidget* parent = nullptr);

 Q_SIGNALS:
  void prefixChosen(const fwx::PrefixChoice& prefix);
  // A folder the user picked, checked as --prefix checks it; whether the game is there is
  // not yet known.
  void folderPicked(const fwx::PrefixChoice& prefix);

 private:
  void openSelected();
  void pickFolder();
  void markOpenNow(QTreeWidgetItem& row);

  ChooserContent content_;
  Messages& messages_;
  FolderQuestion askFolder_;
  QTreeWidget* prefixes_;
  QPushButton* open_;
};

// The places that could not be looked into, a line each ("Not read: ..."); empty for none.
QString passedOverText(const std::vector<PassedOverPrefix>& passedOver);

}  // namespace fwx
