#include "prefixes/ui/PrefixChoice.h"

#include <QFileDialog>

#include "platform/Cp1252.h"
#include "platform/Messages.h"
#include "prefixes/WinePrefixCheck.h"

namespace fwx {

QString prefixStatusText(const PrefixChoice& prefix) {
  QString text = QStringLiteral("Wine prefix: ") + QString::fromStdString(prefix.root.string());
  if (!prefix.origin.isEmpty()) text += QStringLiteral(" (") + prefix.origin + QStringLiteral(")");
  return text;
}

FolderQuestion folderDialog(const std::filesystem::path& startIn) {
  return [startIn](QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Choose the game's Wine prefix folder"),
                                             QString::fromStdString(startIn.string()));
  };
}

bool acceptPickedFolder(const QString& folder, Messages& messages, PrefixChoice& choice) {
  if (folder.isEmpty()) return false;
  const std::filesystem::path root(folder.toStdString());
  if (const Status checked = checkWinePrefix(root); !checked) {
    messages.show(utf8ToCp1252(checked.error()));
    return false;
  }
  choice = {root, QStringLiteral("chosen folder")};
  return true;
}

}  // namespace fwx
