#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/Workspace.h"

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
  // The player name for a file whose name says none, 8-bit; nothing: the user declined and the
  // file is skipped. A name the name prompt would refuse gets the prompt's message and the
  // question again.
  std::function<std::optional<std::string>(const NameQuestion&)> playerName;
  // True: the received list replaces the stored one; false: it is skipped.
  std::function<bool(const ReplaceQuestion&)> replace;
  // For tests: runs right before a chosen file is read (a file can vanish at that moment).
  std::function<void(const std::filesystem::path&)> beforeReading;
};

// UpToDate: the stored list holds the very bytes received, and is left as it is.
enum class ImportOutcome { Imported, Replaced, Skipped, Refused, UpToDate };

// What became of one received file. Texts are 8-bit.
struct FileImport {
  std::string fileName;  // as the user knows it: the received file's name
  ImportOutcome outcome = ImportOutcome::Refused;
  std::string player;    // whose list it is (empty when that was never known)
  std::string reason;    // why it was skipped or refused
  std::string detail;    // the system's words, for a file that could not be read or written
  bool convertedFromUtf8 = false;  // stored in Windows-1252, received in UTF-8
  bool dateKept = true;            // the stored list bears the received file's date
};

// Imports each file in order into the list folder (a later file of the same player finds the
// earlier one stored). `ownPlayer` is the player running the utility.
std::vector<FileImport> importReceivedLists(const Machine& machine, const Workspace& workspace,
                                            const std::string& ownPlayer,
                                            const std::vector<std::filesystem::path>& files,
                                            const ImportQuestions& questions, Messages& messages);

// The one message after an import: the counts, then a line for each file.
Note importSummary(const std::vector<FileImport>& imports);

// Whether an import stored anything, so the stored lists are to be read again.
bool storedAny(const std::vector<FileImport>& imports);

}  // namespace fwx
