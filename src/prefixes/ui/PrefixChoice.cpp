/*
 * Helpers shared by the prefix dialogs: the text of the status line, a folder question backed by
 * QFileDialog, and the check that turns a picked folder into a PrefixChoice.
 */
#include "prefixes/ui/PrefixChoice.h"

#include <QFileDialog>

#include "platform/Messages.h"
#include "prefixes/WinePrefixCheck.h"
#include "text/Cp1252.h"
#include "widgets/LocalFile.h"

namespace fwx {

Q_LOGGING_CATEGORY(prefixLog, "fairwaydex.prefixes", QtWarningMsg)

QString prefixStatusText(const PrefixChoice& prefix) {
  QString text = QStringLiteral("Wine prefix: ") + displayPath(prefix.root);
  // An empty origin leaves out the parentheses: "Wine prefix: /home/x/Games/golf".
  if (!prefix.origin.isEmpty()) text += QStringLiteral(" (") + prefix.origin + QStringLiteral(")");
  return text;
}

FolderQuestion folderDialog(const std::filesystem::path& startIn) {
  // startIn is captured by value, so the question can be kept after the caller's path is gone.
  return [startIn](QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Choose the game's Wine prefix folder"),
                                             localFileText(startIn));
  };
}

bool acceptPickedFolder(const QString& folder, Messages& messages, PrefixChoice& choice) {
  // An empty text is a cancelled question: nothing is shown and choice is untouched.
  if (folder.isEmpty()) return false;
  const std::filesystem::path root = localFilePath(folder);
  if (const Status checked = checkWinePrefix(root); !checked) {
    messages.show(utf8ToCp1252(checked.error().message));
    return false;
  }
  // choice is written only here, after the check has passed.
  choice = {root, QStringLiteral("chosen folder")};
  return true;
}

}  // namespace fwx
