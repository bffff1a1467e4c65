/*
 * Returns a function that asks for a save path through Qt's save dialog, filtered to one file kind
 * or any file.
 */
#include "widgets/SaveFileDialog.h"

#include <QFileDialog>

namespace fwx {

SaveFileQuestion saveFileDialog(const QString& fileKind) {
  // Qt separates filters with ";;", so the given kind is listed first, then all files.
  const QString filter = fileKind + QStringLiteral(";;All files (*)");
  return [filter](QWidget* parent, const QString& title, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
  };
}

}  // namespace fwx
