#pragma once

#include <QDialog>

#include "prefixes/ui/PrefixChoice.h"

namespace fwx {

class Messages;

// Says that the game was found in no Wine prefix and offers to pick the prefix folder by hand
// (checked as --prefix is checked) or to leave. Emits prefixChosen and closes, or closes
// rejected.
class NoGameFound : public QDialog {
  Q_OBJECT

 public:
  static inline const QString kTitle = QStringLiteral("Game Not Found");

  // `leaveText` names the button that closes without a choice: "Quit" before the program has
  // opened a prefix, "Cancel" afterwards.
  NoGameFound(Messages& messages, FolderQuestion askFolder, const QString& leaveText, QWidget* parent = nullptr);

 Q_SIGNALS:
  void prefixChosen(const fwx::PrefixChoice& prefix);

 private:
  void pickFolder();

  Messages& messages_;
  FolderQuestion askFolder_;
};

}  // namespace fwx
