#include "exchange/ListImport.h"

#include <chrono>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include "exchange/ReceivedList.h"
#include "exchange/ReceivedListText.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileDates.h"
#include "platform/files/FileSpellings.h"
#include "platform/files/TextFile.h"
#include "session/ColourAndNameFiles.h"
#include "text/Cp1252.h"
#include "text/Lines.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

std::string utf8FileName(const fs::path& path) {
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

std::string dateOf(const fs::path& path) {
  auto modified = lastModified(path);
  return modified ? dateTimeText(*modified) : std::string("unknown");
}

std::string coursesText(const std::optional<std::size_t>& courses) {
  if (!courses) return "courses unknown";
  return groupedNumber(*courses) + (*courses == 1 ? " course" : " courses");
}

// What became of a stored file beyond its outcome: its conversion, a date not kept.
std::string storedRemarks(const FileImport& file) {
  std::string remarks;
  if (file.convertedFromUtf8) remarks += ", converted from UTF-8";
  if (!file.dateKept) {
    remarks += ", with today's date: " + (file.dateNotKept.empty() ? "its own could not be kept" : file.dateNotKept);
  }
  return remarks + ".";
}

// A name as one line of the summary: a line break or another control character in a file's
// name (the system allows any but "/") shows as "?", as a terminal's file listing shows it.
std::string onOneLine(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = '?';
  }
  return name;
}

std::optional<std::size_t> courseCount(const std::optional<std::string>& bytes) {
  if (!bytes) return std::nullopt;
  return splitLineViews(*bytes).size();
}

std::optional<std::string> storedBytes(const fs::path& stored) {
  auto bytes = readRegularFile(stored, kTextFileLimit, BeyondLimit::Fail);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

// Asks until the answer is a valid name or the user declines, as the name prompt does: an
// empty answer is asked again, a refused one gets the prompt's message and an empty box.
std::optional<std::string> askPlayerName(const ImportQuestions& questions, const std::string& fileName,
                                         Messages& messages, const std::function<void()>& beforeAsking) {
  if (!questions.playerName) return std::nullopt;
  beforeAsking();
  NameQuestion question{fileName, suggestedPlayerName(utf8ToCp1252(fileName))};
  for (;;) {
    const std::optional<GameText> answer = questions.playerName(question);
    if (!answer) return std::nullopt;
    if (isValidPlayerName(answer->bytes)) return answer->bytes;
    if (!answer->empty()) messages.show(kPlayerNameRuleMessage);
    question.suggestion.clear();
  }
}

// The list folder as an import sees it: its names, read once, and the lists not yet brought to
// the disk.
struct ListFolderOfImport {
  std::optional<FolderNames>& names;
  // Runs before the user is asked anything: the lists stored so far go to the disk.
  std::function<void()> beforeAsking;
  // A new list written without waiting for the disk (its host file, its Windows path).
  std::optional<std::pair<fs::path, std::string>> notYetOnDisk{};

  // The names of `folder`, read again when the folder is found elsewhere (a drive changed).
  FolderNames& namesOf(const fs::path& folder) {
    if (!names || names->folder() != folder) names.emplace(folder);
    return *names;
  }
  // The user may have changed the folder while he was asked: its names are read again.
  void asked() {
    if (names) names->reread();
  }
};

class OneImport {
 public:
  OneImport(const Machine& machine, const Workspace& workspace, const std::string& ownPlayer,
            const ImportQuestions& questions, Messages& messages, ListFolderOfImport& listFolder)
      : machine_(machine),
        workspace_(workspace),
        ownPlayer_(ownPlayer),
        questions_(questions),
        messages_(messages),
        listFolder_(listFolder) {}

  FileImport run(const fs::path& received, bool existedAtStart) {
    const std::string fileName = utf8FileName(received);
    FileImport result;
    result.fileName = {utf8ToCp1252(fileName)};
    if (questions_.beforeReading) questions_.beforeReading(received);

    // The size first, so that a file of gigabytes is refused without reading any of it.
    std::error_code ec;
    if (fs::is_directory(received, ec)) return refused(result, "it is a folder, not a file");
    const std::uintmax_t size = fs::file_size(received, ec);
    if (!ec && size > kReceivedListLimit) return oversized(result, size);
    auto bytes = readRegularFile(received, kReceivedListLimit, BeyondLimit::Fail);
    if (!bytes) {
      std::error_code gone;
      if (!fs::exists(received, gone)) {
        return refused(result, existedAtStart ? "it is no longer there" : "it does not exist");
      }
      result.detail = bytes.error().message;
      return refused(result, "it cannot be read");
    }
    if (auto why = whyNotACourseList(*bytes)) return refused(result, *why);
    auto text = receivedListText(*bytes);
    if (!text) return refused(result, text.error().message);
    result.convertedFromUtf8 = text->convertedFromUtf8;
    const std::string& listBytes = text->bytes;

    // Whose list it is: the file's name says, or the user does.
    auto player = playerOfListFileName(result.fileName.bytes);
    if (!player) {
      player = askPlayerName(questions_, fileName, messages_, listFolder_.beforeAsking);
      listFolder_.asked();
    }
    if (!player) return skipped(result, "no player name was given");
    result.player = {*player};
    if (isDeviceName(*player)) {
      return refused(result, *player + " is the name of a device on Windows, so no list can be stored under it");
    }
    if (sameNameIgnoringCase(*player, ownPlayer_)) {
      return refused(result, "it bears your own name, " + *player +
                                 ", and your own course list is only ever written from your installed courses");
    }

    // A list of the same player in any letter case is the one stored: Windows names ignore case.
    const std::string storedListPath = workspace_.playerCourseList(*player);
    auto folder = hostPathOf(machine_, workspace_.listFolder);
    if (!folder) {
      result.detail = folder.error().message;
      return refused(result, "the list folder " + workspace_.listFolder + " cannot be found");
    }
    FolderNames& names = listFolder_.namesOf(*folder);
    const std::string storedName = cp1252ToUtf8(courseListFileName(*player));
    const fs::path stored = names.spelledAsFound(storedName);
    const bool existing = fs::is_regular_file(stored, ec);
    if (existing) {
      std::error_code same;
      if (fs::equivalent(received, stored, same)) return skipped(result, "it is the stored list itself");
      // The same list sent again: nothing to ask, nothing to write, the stored date stays.
      const std::optional<std::string> storedCopy = storedBytes(stored);
      if (storedCopy == listBytes) {
        result.outcome = ImportOutcome::UpToDate;
        return result;
      }
      const ReplaceQuestion question{*player,
                                     fileName,
                                     cp1252ToUtf8(workspace_.listFolder) + utf8FileName(stored),
                                     dateOf(received),
                                     dateOf(stored),
                                     splitLineViews(listBytes).size(),
                                     courseCount(storedCopy)};
      if (questions_.replace) listFolder_.beforeAsking();
      const bool replace = questions_.replace && questions_.replace(question);
      if (questions_.replace) listFolder_.asked();
      if (!replace) return skipped(result, "the stored course list of " + *player + " is kept");
    }

    // Whole or not at all, under the name every list has; another spelling of the same name
    // goes. A list that replaces another is on the disk before the other's name is given up; a
    // new one goes to the disk with the other new ones.
    const Durability durability = existing ? Durability::Synced : Durability::WorkFile;
    auto written = replaceFileIn(names, storedName, listBytes, durability);
    if (!written) {
      result.detail = written.error().message;
      return refused(result, "it cannot be written to " + storedListPath);
    }
    if (durability == Durability::WorkFile) listFolder_.notYetOnDisk.emplace(*written, storedListPath);
    result.outcome = existing ? ImportOutcome::Replaced : ImportOutcome::Imported;
    keepReceivedDate(received, *written, result);
    return result;
  }

 private:
  // The stored list bears the date the sender's file has, so that Lists Stored and the next
  // Replace or Skip question show when the list was made, not when it arrived. The list is
  // stored either way; a date that cannot be carried over gives way to today's, and the
  // summary says why.
  static void keepReceivedDate(const fs::path& received, const fs::path& stored, FileImport& result) {
    auto modified = lastModifiedSeconds(received);
    if (!modified) return dateNotKept(stored, result, "its own could not be read", modified.error());
    // A date out of any list's range (the Windows zero file time, 1601-01-01, is "no date") is
    // not taken as another date.
    const std::optional<TimePoint> sent = asTimePoint(*modified);
    if (!sent) {
      return dateNotKept(stored, result,
                         "its own, " + calendarDateText(*modified) + ", lies beyond the dates a list can bear", {});
    }
    const Status dated = setLastModified(stored, *sent);
    if (dated) return;
    // A disk that cannot hold the date (ext4 before 1901, FAT before 1980) keeps another one
    // without an error; read back, it says so.
    if (dated.error().kind == FailureKind::NotKept) {
      return dateNotKept(stored, result, "the list folder's disk cannot keep its own, " + dateTimeText(*sent), {});
    }
    dateNotKept(stored, result, {}, dated.error());
  }

  // The stored list gets today's date: a disk that clamped the sender's date keeps the clamped
  // one until it is written again.
  static void dateNotKept(const fs::path& stored, FileImport& result, std::string why,
                          const std::optional<Failure>& failed) {
    result.dateKept = false;
    result.dateNotKept = std::move(why);
    if (failed) result.detail = failed->message;
    if (const Status today = setLastModified(stored, std::chrono::system_clock::now()); !today) {
      result.detail += (result.detail.empty() ? "" : "\r\n") + today.error().message;
    }
  }

  static FileImport refused(FileImport& result, std::string reason) {
    result.outcome = ImportOutcome::Refused;
    result.reason = std::move(reason);
    return result;
  }
  static FileImport skipped(FileImport& result, std::string reason) {
    result.outcome = ImportOutcome::Skipped;
    result.reason = std::move(reason);
    return result;
  }
  static FileImport oversized(FileImport& result, std::uintmax_t size) {
    return refused(result, "it holds " + groupedNumber(static_cast<std::size_t>(size)) + " bytes, more than the " +
                               groupedNumber(kReceivedListLimit) + " bytes (16 MB) a course list may hold");
  }

  const Machine& machine_;
  const Workspace& workspace_;
  const std::string& ownPlayer_;
  const ImportQuestions& questions_;
  Messages& messages_;
  ListFolderOfImport& listFolder_;
};

}  // namespace

std::string replaceQuestionText(const ReplaceQuestion& question) {
  return "A course list of " + question.player + " is stored already.\n\n" + "Stored: " + question.storedDate + ", " +
         coursesText(question.storedCourses) + " (" + question.storedFile + ")\n" +
         "Received: " + question.receivedDate + ", " + coursesText(question.receivedCourses) + " (" +
         question.receivedFile + ")\n\n" + "Replace the stored list with the received one, or skip the received one?";
}

ReceivedListsImport::ReceivedListsImport(const Machine& machine, const Workspace& workspace, std::string ownPlayer,
                                         std::vector<fs::path> files, ImportQuestions questions, Messages& messages)
    : machine_(machine),
      workspace_(workspace),
      ownPlayer_(std::move(ownPlayer)),
      files_(std::move(files)),
      questions_(std::move(questions)),
      messages_(messages) {
  existedAtStart_.reserve(files_.size());
  for (const auto& file : files_) {
    std::error_code ec;
    existedAtStart_.push_back(fs::exists(file, ec));
  }
  results_.reserve(files_.size());
}

void ReceivedListsImport::importNext() {
  if (finished()) return;
  const std::size_t next = results_.size();
  ListFolderOfImport listFolder{listFolderNames_, [this] { bringToDisk(); }};
  OneImport one(machine_, workspace_, ownPlayer_, questions_, messages_, listFolder);
  results_.push_back(one.run(files_[next], existedAtStart_[next]));
  if (listFolder.notYetOnDisk) {
    notYetOnDisk_.push_back(
        {next, std::move(listFolder.notYetOnDisk->first), std::move(listFolder.notYetOnDisk->second)});
  }
}

void ReceivedListsImport::bringToDisk() {
  const auto [folder, files] = listsNotYetOnDisk();
  broughtToDisk(fwx::bringToDisk(folder, files));
}

std::pair<fs::path, std::vector<fs::path>> ReceivedListsImport::listsNotYetOnDisk() const {
  std::vector<fs::path> files;
  files.reserve(notYetOnDisk_.size());
  for (const auto& list : notYetOnDisk_) files.push_back(list.stored);
  return {files.empty() ? fs::path() : files.front().parent_path(), std::move(files)};
}

void ReceivedListsImport::broughtToDisk(const Status& synced) {
  if (!synced) {
    // Not on the disk as far as the system knows: not told as stored.
    for (const auto& list : notYetOnDisk_) {
      FileImport& result = results_[list.result];
      result.outcome = ImportOutcome::Refused;
      result.reason = "it cannot be written to " + list.windowsPath;
      result.detail += (result.detail.empty() ? "" : "\r\n") + synced.error().message;
    }
  }
  notYetOnDisk_.clear();
}

std::vector<FileImport> importReceivedLists(const Machine& machine, const Workspace& workspace,
                                            const std::string& ownPlayer, const std::vector<fs::path>& files,
                                            const ImportQuestions& questions, Messages& messages) {
  ReceivedListsImport import(machine, workspace, ownPlayer, files, questions, messages);
  while (!import.finished()) import.importNext();
  import.bringToDisk();
  return import.results();
}

Message importSummary(const std::vector<FileImport>& imports, std::size_t notImported) {
  std::size_t counts[5] = {};
  std::string lines;
  std::string detail;
  for (const auto& file : imports) {
    ++counts[static_cast<int>(file.outcome)];
    lines += "\r\n" + onOneLine(file.fileName.bytes) + ": ";
    switch (file.outcome) {
      case ImportOutcome::Imported:
        lines += "imported as the course list of " + file.player.bytes + storedRemarks(file);
        break;
      case ImportOutcome::Replaced:
        lines += "replaced the stored course list of " + file.player.bytes + storedRemarks(file);
        break;
      case ImportOutcome::UpToDate:
        lines += "already up to date: the stored course list of " + file.player.bytes + " is the same.";
        break;
      case ImportOutcome::Skipped: lines += "skipped: " + file.reason + "."; break;
      case ImportOutcome::Refused: lines += "refused: " + file.reason + "."; break;
    }
    if (!file.detail.empty()) detail += (detail.empty() ? "" : "\r\n") + file.detail;
  }
  const auto count = [&](ImportOutcome outcome) { return std::to_string(counts[static_cast<int>(outcome)]); };
  // Lists already up to date are counted only when there are any, so the usual line stays short.
  const bool anyUpToDate = counts[static_cast<int>(ImportOutcome::UpToDate)] > 0;
  const std::string upToDate = anyUpToDate ? count(ImportOutcome::UpToDate) + " already up to date, " : "";
  std::string text = "Received course lists: " + count(ImportOutcome::Imported) + " imported, " +
                     count(ImportOutcome::Replaced) + " replaced, " + upToDate + count(ImportOutcome::Skipped) +
                     " skipped, " + count(ImportOutcome::Refused) + " refused.";
  if (notImported > 0) {
    const std::size_t total = imports.size() + notImported;
    text += " Cancelled after " + groupedNumber(imports.size()) + " of " + groupedNumber(total) + " files: the other " +
            groupedNumber(notImported) + (notImported == 1 ? " was" : " were") + " not imported.";
  }
  return {text + lines, detail};
}

bool storedAny(const std::vector<FileImport>& imports) {
  for (const auto& file : imports) {
    if (file.outcome == ImportOutcome::Imported || file.outcome == ImportOutcome::Replaced) return true;
  }
  return false;
}

}  // namespace fwx
