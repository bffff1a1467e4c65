/*
 * Connects the exchange commands to the session. importFiles turns the chosen files into local
 * paths, adapts the dialogs into the import's questions and runs a ReceivedListsImport under the
 * progress dialog. saveOwnListAs reads the player's own list, asks where to put it and writes a
 * copy. It shows its failures through the session's messages rather than returning them.
 */
#include "exchange/ui/ListExchange.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "exchange/OwnListCopy.h"
#include "platform/files/SuggestedFileName.h"
#include "session/Session.h"
#include "widgets/LocalFile.h"
#include "widgets/QtText.h"

namespace fwx {
namespace fs = std::filesystem;

ListExchange::ListExchange(Session& session, ExchangeDialogs dialogs)
    : session_(session), dialogs_(std::move(dialogs)) {}

QStringList ListExchange::chooseReceivedLists(QWidget* parent) const {
  // With no dialog set, the answer is the same as a cancel: no files.
  return dialogs_.chooseReceivedLists ? dialogs_.chooseReceivedLists(parent) : QStringList();
}

ImportRunResult ListExchange::importFiles(QWidget* parent, const QStringList& files) const {
  std::vector<fs::path> paths;
  paths.reserve(static_cast<std::size_t>(files.size()));
  for (const QString& file : files) paths.push_back(localFilePath(file));
  ImportQuestions questions;
  // A question whose dialog is unset stays empty in ImportQuestions.
  if (dialogs_.askPlayerName) {
    questions.playerName = [this, parent](const NameQuestion& question) -> std::optional<GameText> {
      auto answer = dialogs_.askPlayerName(parent, question);
      if (!answer) return std::nullopt;
      // The typed QString is converted into the game's text form before the import sees it.
      return fromQt(*answer);
    };
  }
  if (dialogs_.askReplace) {
    questions.replace = [this, parent](const ReplaceQuestion& question) {
      return dialogs_.askReplace(parent, question);
    };
  }
  // The import lives only for this call, so the `this` and `parent` captured by the questions
  // outlive it.
  ReceivedListsImport import(session_.machine, session_.workspace, session_.playerName, std::move(paths),
                             std::move(questions), session_.messages);
  return runImportWithProgress(import, parent, importTiming_, afterEachFile_);
}

void ListExchange::saveOwnListAs(QWidget* parent) const {
  // Read first: a list that is not there is told before the user picks a place for it.
  auto bytes = readOwnCourseList(session_.machine, session_.workspace, session_.playerName);
  if (!bytes) {
    session_.messages.show(bytes.error().message);
    return;
  }
  // Without a save dialog nothing more happens, even though the list was read.
  if (!dialogs_.chooseSaveFile) return;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The suggested path is the documents folder plus the file name derived from the player's list
  // name.
  const QString suggested =
      QDir(documents).filePath(toQt(GameText{suggestedFileName(courseListFileName(session_.playerName))}));
  const QString target = dialogs_.chooseSaveFile(parent, QStringLiteral("Save My Course List As"), suggested);
  if (target.isEmpty()) return;
  if (auto saved = saveCourseListCopy(localFilePath(target), *bytes); !saved) {
    session_.messages.show(saved.error().message);
  }
}

}  // namespace fwx
