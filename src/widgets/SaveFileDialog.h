#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace fwx {

// Asks the user where to save a file, under `title`, starting from `suggested` (a full path);
// an empty text when they cancel. The program shows Qt's dialog; tests answer directly.
using SaveFileQuestion = std::function<QString(QWidget* parent, const QString& title, const QString& suggested)>;

// Qt's save dialog, offering files of one kind ("Course lists (*.csv)") or any file.
SaveFileQuestion saveFileDialog(const QString& fileKind);

}  // namespace fwx
