#pragma once

#include <QLoggingCategory>
#include <QMetaType>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>

// A Wine prefix the program is to open, and where it came from ("Lutris", "--prefix", ...).
namespace fwx {

// What the selection found and what the program opened, for a person or a test looking from
// outside: QT_LOGGING_RULES="fairwaydex.prefixes.info=true".
Q_DECLARE_LOGGING_CATEGORY(prefixLog)

struct PrefixChoice {
  std::filesystem::path root;
  QString origin;
  bool operator==(const PrefixChoice&) const = default;
};

// The status line under the main window's controls: "Wine prefix: /home/x/Games/golf (Lutris)".
QString prefixStatusText(const PrefixChoice& prefix);

// Asks the user for a folder; an empty text when they cancel. The program uses a file dialog,
// tests answer directly.
using FolderQuestion = std::function<QString(QWidget* parent)>;
FolderQuestion folderDialog(const std::filesystem::path& startIn);

// A folder the user picked, checked as --prefix checks it. False (and the reason shown through
// `messages`) when it is not a Wine prefix.
class Messages;
bool acceptPickedFolder(const QString& folder, Messages& messages, PrefixChoice& choice);

}  // namespace fwx

Q_DECLARE_METATYPE(fwx::PrefixChoice)
