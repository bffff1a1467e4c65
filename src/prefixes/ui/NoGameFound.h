#pragma once

#include <QDialog>

#include <vector>

#include "prefixes/GamePrefixScan.h"
#include "prefixes/ui/PrefixChoice.h"

namespace fwx {

class Messages;

// Says that the game was found in no Wine prefix, names the prefixes that could not be read
// (and why), and offers to pick the prefix folder by hand (checked as --prefix is checked) or
// to leave. Emits folderPicked and closes, or closes rejected.
class NoGameFound : public QDialog {
  Q_OBJECT

 public:
  static inline const QString kTitle = QStringLiteral("Game Not Found");

  // `leaveText` names the button that closes without a choice: "Quit" before the program has
  // opened a prefix, "Cancel" afterwards.
  NoGameFound(Messages& messages, FolderQuestion askFolder, const QString& leaveText,
              const std::vector<PassedOverPrefix>& passedOver = {}, QWidget* parent = nullptr);

 Q_SIGNALS:
  // A folder the user picked, checked as --prefix checks it; whether the game is there is
  // not yet known.
  void folderPicked(const fwx::PrefixChoice& prefix);

 private:
  void pickFolder();

  Messages& messages_;
  FolderQuestion askFolder_;
};

}  // namespace fwx
