#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "prefixes/AddOnCounts.h"
#include "prefixes/ui/PrefixChoice.h"

class QPushButton;
class QTreeWidget;

namespace fwx {

class Messages;

// One prefix in the chooser: where it is, which launcher keeps it, what the game has in it
// (nothing when its registry could not be read).
struct ChooserEntry {
  PrefixChoice prefix;
  std::optional<AddOnCounts> counts;
};

// Lists the prefixes the game is installed in, one row each with its launcher, numbers of
// courses and libraries and path; the user opens one (Open or a double-click) or picks a
// folder of their own. Emits prefixChosen and closes, or closes rejected.
class PrefixChooser : public QDialog {
  Q_OBJECT

 public:
  static inline const QString kTitle = QStringLiteral("Choose the Game's Wine Prefix");

  // `leaveText` names the button that closes without a choice: "Quit" before the program has
  // opened a prefix, "Cancel" afterwards.
  PrefixChooser(const std::vector<ChooserEntry>& entries, Messages& messages, FolderQuestion askFolder,
                const QString& leaveText, QWidget* parent = nullptr);

 Q_SIGNALS:
  void prefixChosen(const fwx::PrefixChoice& prefix);

 private:
  void openSelected();
  void pickFolder();

  std::vector<ChooserEntry> entries_;
  Messages& messages_;
  FolderQuestion askFolder_;
  QTreeWidget* prefixes_;
  QPushButton* open_;
};

}  // namespace fwx
