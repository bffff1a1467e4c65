#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "platform/files/FolderNames.h"
#include "session/Workspace.h"
#include "text/GameText.h"

// Storing the course lists other players sent into the list folder, where the stored lists,
// View List and COMPARE find them. A received file is copied whole, under the name
// "<player>.Course.List.csv" and with the received file's date, so that the dates shown and
// compared are the sender's; a list in UTF-8 is converted to the lists' Windows-1252 (see
// ReceivedListText.h), any other is copied unchanged. The player's own list is never replaced.
namespace fwx {

// A file whose name names no player: whose list is it? Texts are UTF-8, as a window shows them.
struct NameQuestion {
  std::string fileName;    // the received file's name
  std::string suggestion;  // a name to offer (may be empty)
};

// A received list of a player whose list is already stored. Texts are UTF-8.
struct ReplaceQuestion {
  std::string player;
  std::string receivedFile;  // the received file's name
  std::string storedFile;    // the stored list, as a Windows path spelled as the folder holds it
  std::string receivedDate;  // last modified, in the locale's date and time ("unknown" when unreadable)
  std::string storedDate;
  std::optional<std::size_t> receivedCourses;  // lines of each list; nothing when unreadable
  std::optional<std::size_t> storedCourses;
};

// The question as the window asks it.
std::string replaceQuestionText(const ReplaceQuestion& question);

// How the import asks the user. Each question is asked only where a file needs it.
struct ImportQuestions {
  // The player name for a file whose name says none; nothing: the user declined and the
  // file is skipped. A name the name prompt would refuse gets the prompt's message and the
  // question again.
  std::function<std::optional<GameText>(const NameQuestion&)> playerName;
  // True: the received list replaces the stored one; false: it is skipped.
  std::function<bool(const ReplaceQuestion&)> replace;
  // For tests: runs right before a chosen file is read (a file can vanish at that moment).
  std::function<void(const std::filesystem::path&)> beforeReading;
};

// UpToDate: the stored list holds the very bytes received, and is left as it is.
enum class ImportOutcome { Imported, Replaced, Skipped, Refused, UpToDate };

// What became of one received file. The reason, the detail and the date's remark are message
// text (8-bit, as the names they hold).
struct FileImport {
  GameText fileName;  // as the user knows it: the received file's name
  ImportOutcome outcome = ImportOutcome::Refused;
  GameText player;                 // whose list it is (empty when that was never known)
  std::string reason;              // why it was skipped or refused
  std::string detail;              // the system's words, for a file that could not be read or written
  bool convertedFromUtf8 = false;  // stored in Windows-1252, received in UTF-8
  bool dateKept = true;            // the stored list bears the received file's date, else today's
  std::string dateNotKept{};       // why not, when known ("its own, 1601-01-01, lies beyond ...")
};

// An import of received files, one file at a time, so that a window can show its progress,
// answer between files and stop when the user cancels. Each file is imported in order into
// the list folder (a later file of the same player finds the earlier one stored).
// `ownPlayer` is the player running the utility.
class ReceivedListsImport {
 public:
  ReceivedListsImport(const Machine& machine, const Workspace& workspace, std::string ownPlayer,
                      std::vector<std::filesystem::path> files, ImportQuestions questions, Messages& messages);

  ReceivedListsImport(const ReceivedListsImport&) = delete;
  ReceivedListsImport& operator=(const ReceivedListsImport&) = delete;

  bool finished() const { return results_.size() == files_.size(); }
  std::size_t total() const { return files_.size(); }
  std::size_t done() const { return results_.size(); }
  // Imports the next file; nothing once finished.
  void importNext();
  // Brings the lists stored so far to the disk: an import, finished or stopped part way, calls
  // it before its results are told (a question to the user does it itself). A list the disk
  // did not take is refused after all, with the reason.
  void bringToDisk();
  // The same in two steps, for a window that waits for the disk on another thread: the lists
  // to bring there (their folder, their files; no files: none), then what the disk said.
  std::pair<std::filesystem::path, std::vector<std::filesystem::path>> listsNotYetOnDisk() const;
  void broughtToDisk(const Status& synced);
  // What became of the files imported so far, in order.
  const std::vector<FileImport>& results() const { return results_; }

 private:
  // A new list is written without waiting for the disk, and brought to it with the others:
  // before a question (the user may take his time), at the end, or when stopped.
  struct NotYetOnDisk {
    std::size_t result;            // its place in results_
    std::filesystem::path stored;  // the host file
    std::string windowsPath;       // as a refusal names it
  };

  const Machine& machine_;
  const Workspace& workspace_;
  std::string ownPlayer_;
  std::vector<std::filesystem::path> files_;
  // Whether each file was there when the import began: a file that never was "does not
  // exist", one gone while the import ran (asking about another) "is no longer there".
  std::vector<bool> existedAtStart_;
  ImportQuestions questions_;
  Messages& messages_;
  std::vector<FileImport> results_;
  // The list folder's names, read at the first list stored and kept up to date: a folder of
  // thousands of lists is not read again for every file.
  std::optional<FolderNames> listFolderNames_;
  std::vector<NotYetOnDisk> notYetOnDisk_;
};

// Imports every file at once (ReceivedListsImport to the end).
std::vector<FileImport> importReceivedLists(const Machine& machine, const Workspace& workspace,
                                            const std::string& ownPlayer,
                                            const std::vector<std::filesystem::path>& files,
                                            const ImportQuestions& questions, Messages& messages);

// The one message after an import: the counts, then a line for each file. `notImported`: the
// files an import cancelled by the user left alone, said on the first line.
Message importSummary(const std::vector<FileImport>& imports, std::size_t notImported = 0);

// Whether an import stored anything, so the stored lists are to be read again.
bool storedAny(const std::vector<FileImport>& imports);

}  // namespace fwx
