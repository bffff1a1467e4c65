#pragma once

#include <QObject>
#include <QPointer>
#include <QSettings>
#include <filesystem>

#include "prefixes/ui/PrefixChoice.h"

#include <QDialog>
#include <QLoggingCategory>

namespace fwx {

class Messages;

// What the selection found and what the program opened, for a person or a test looking from
// outside: QT_LOGGING_RULES="fairwaydex.prefixes.info=true".
Q_DECLARE_LOGGING_CATEGORY(prefixLog)

// Decides which Wine prefix the program opens when none is given: the remembered choice while
// it is still a prefix, else the one prefix the game was found in; with several, the chooser,
// and with none, the window that says so. A choice made in a window is remembered.
// Emits exactly one of prefixChosen and cancelled per begin().
class PrefixSelection : public QObject {
  Q_OBJECT

 public:
  PrefixSelection(std::filesystem::path home, QSettings& settings, Messages& messages, FolderQuestion askFolder,
                  QWidget* dialogParent = nullptr);

  // askAgain: the user asked to choose (--choose-prefix, the menu); the chooser is shown even
  // for a remembered or a single prefix.
  void begin(bool askAgain);

  // The chooser or the none-found window while it is open.
  QDialog* openWindow() const { return window_; }

 Q_SIGNALS:
  void prefixChosen(const fwx::PrefixChoice& prefix);
  void cancelled();

 private:
  void show(QDialog* window);

  std::filesystem::path home_;
  QSettings& settings_;
  Messages& messages_;
  FolderQuestion askFolder_;
  QPointer<QWidget> dialogParent_;
  QPointer<QDialog> window_;
};

}  // namespace fwx
