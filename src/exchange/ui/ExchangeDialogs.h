#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "exchange/ListImport.h"
#include "widgets/SaveFileDialog.h"

// The dialogs of exchanging course lists: choosing received files, where to save the own list,
// whose list a file is, and whether a received list replaces a stored one. The program shows
// Qt's dialogs; tests answer directly.
namespace fwx {

struct ExchangeDialogs {
  // The received files to import; empty when the user cancels.
  std::function<QStringList(QWidget* parent)> chooseReceivedLists;
  // Where to save the own list; empty when the user cancels.
  SaveFileQuestion chooseSaveFile;
  // The player name typed for a file; nothing when the user cancels.
  std::function<std::optional<QString>(QWidget* parent, const NameQuestion& question)> askPlayerName;
  // True for Replace, false for Skip.
  std::function<bool(QWidget* parent, const ReplaceQuestion& question)> askReplace;
};

// Qt's file dialogs, an input dialog and a message box with Replace and Skip.
ExchangeDialogs standardExchangeDialogs();

}  // namespace fwx
