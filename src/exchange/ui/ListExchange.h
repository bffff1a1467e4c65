#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "exchange/ListImport.h"
#include "exchange/ui/ExchangeDialogs.h"

namespace fwx {

struct Session;

// Exchanging course lists from the windows: the dialogs asked, the core doing the work.
class ListExchange {
 public:
  ListExchange(Session& session, ExchangeDialogs dialogs);

  void setDialogs(ExchangeDialogs dialogs) { dialogs_ = std::move(dialogs); }

  // The files the user chooses (File > Import Received Lists...); nothing when he cancels.
  QStringList chooseReceivedLists(QWidget* parent) const;
  // Imports the files (local paths), asking over `parent` what the files leave open.
  std::vector<FileImport> importFiles(QWidget* parent, const QStringList& files) const;

  // File > Save My Course List As...: the own list's bytes into a file the user names.
  void saveOwnListAs(QWidget* parent) const;

 private:
  Session& session_;
  ExchangeDialogs dialogs_;
};

}  // namespace fwx
