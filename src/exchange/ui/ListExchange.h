#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "exchange/ListImport.h"
#include "exchange/ui/ExchangeDialogs.h"
#include "exchange/ui/ImportProgress.h"

namespace fwx {

struct Session;

// Exchanging course lists from the windows: the dialogs asked, the core doing the work.
class ListExchange {
 public:
  ListExchange(Session& session, ExchangeDialogs dialogs);

  void setDialogs(ExchangeDialogs dialogs) { dialogs_ = std::move(dialogs); }
  // For tests: when the progress shows and how often the window answers; a call after each file.
  void setImportTiming(ImportProgressTiming timing, std::function<void(std::size_t done)> afterEachFile = {}) {
    importTiming_ = timing;
    afterEachFile_ = std::move(afterEachFile);
  }

  // The files the user chooses (File > Import Received Lists...); nothing when he cancels.
  QStringList chooseReceivedLists(QWidget* parent) const;
  // Imports the files (local paths), asking over `parent` what the files leave open; many
  // files show their progress and may be cancelled (ImportProgress.h).
  ImportRunResult importFiles(QWidget* parent, const QStringList& files) const;

  // File > Save My Course List As...: the own list's bytes into a file the user names.
  void saveOwnListAs(QWidget* parent) const;

 private:
  Session& session_;
  ExchangeDialogs dialogs_;
  ImportProgressTiming importTiming_;
  std::function<void(std::size_t done)> afterEachFile_;
};

}  // namespace fwx
