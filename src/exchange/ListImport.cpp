#include "exchange/ListImport.h"

#include <system_error>

#include "exchange/ReceivedList.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileDates.h"
#include "platform/files/FileSpellings.h"
#include "session/Settings.h"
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

std::optional<std::size_t> storedCourseCount(const fs::path& stored) {
  auto bytes = readRegularFile(stored, kTextFileLimit, BeyondLimit::Fail);
  if (!bytes) return std::nullopt;
  return splitLineViews(*bytes).size();
}

// Asks until the answer is a valid name or the user declines, as the name prompt does: an
// empty answer is asked again, a refused one gets the prompt's message and an empty box.
std::optional<std::string> askPlayerName(const ImportQuestions& questions, const std::string& fileName,
                                         Messages& messages) {
  if (!questions.playerName) return std::nullopt;
  NameQuestion question{fileName, suggestedPlayerName(utf8ToCp1252(fileName))};
  for (;;) {
    auto answer = questions.playerName(question);
    if (!answer) return std::nullopt;
    if (isValidPlayerName(*answer)) return answer;
    if (!answer->empty()) messages.show(kPlayerNameRuleMessage);
    question.suggestion.clear();
  }
}

class OneImport {
 public:
  OneImport(const Machine& machine, const Workspace& workspace, const std::string& ownPlayer,
            const ImportQuestions& questions, Messages& messages)
      : machine_(machine), workspace_(workspace), ownPlayer_(ownPlayer), questions_(questions), messages_(messages) {}

  FileImport run(const fs::path& received) {
    const std::string fileName = utf8FileName(received);
    FileImport result;
    result.fileName = utf8ToCp1252(fileName);
    if (questions_.beforeReading) questions_.beforeReading(received);

    // The size first, so that a file of gigabytes is refused without reading any of it.
    std::error_code ec;
    if (fs::is_directory(received, ec)) return refused(result, "it is a folder, not a file");
    const std::uintmax_t size = fs::file_size(received, ec);
    if (!ec && size > kReceivedListLimit) return oversized(result, size);
    auto bytes = readRegularFile(received, kReceivedListLimit, BeyondLimit::Fail);
    if (!bytes) {
      std::error_code gone;
      if (!fs::exists(received, gone)) return refused(result, "it is no longer there");
      result.detail = bytes.error().message;
      return refused(result, "it cannot be read");
    }
    if (auto why = whyNotACourseList(*bytes)) return refused(result, *why);

    // Whose list it is: the file's name says, or the user does.
    auto player = playerOfListFileName(result.fileName);
    if (!player) player = askPlayerName(questions_, fileName, messages_);
    if (!player) return skipped(result, "no player name was given");
    result.player = *player;
    if (isDeviceName(*player)) {
      return refused(result, *player + " is the name of a device on Windows, so no list can be stored under it");
    }
    if (sameNameIgnoringCase(*player, ownPlayer_)) {
      return refused(result, "it bears your own name, " + *player +
                                 ", and your own course list is only ever written from your installed courses");
    }

    // A list of the same player in any letter case is the one stored: Windows names ignore case.
    const std::string storedList = workspace_.playerCourseList(*player);
    auto stored = hostPathOf(machine_, storedList);
    if (!stored) {
      result.detail = stored.error().message;
      return refused(result, "the list folder " + workspace_.listFolder + " cannot be found");
    }
    const bool existing = fs::is_regular_file(*stored, ec);
    if (existing) {
      std::error_code same;
      if (fs::equivalent(received, *stored, same)) return skipped(result, "it is the stored list itself");
      const ReplaceQuestion question{*player,
                                     fileName,
                                     cp1252ToUtf8(workspace_.listFolder) + utf8FileName(*stored),
                                     dateOf(received),
                                     dateOf(*stored),
                                     splitLineViews(*bytes).size(),
                                     storedCourseCount(*stored)};
      if (!questions_.replace || !questions_.replace(question)) {
        return skipped(result, "the stored course list of " + *player + " is kept");
      }
    }

    // Whole or not at all, byte for byte as received, under the name every list has; another
    // spelling of the same name goes.
    if (auto written = replaceFile(machine_, storedList, *bytes); !written) {
      result.detail = written.error().message;
      return refused(result, "it cannot be written to " + storedList);
    }
    result.outcome = existing ? ImportOutcome::Replaced : ImportOutcome::Imported;
    return result;
  }

 private:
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
};

}  // namespace

std::string replaceQuestionText(const ReplaceQuestion& question) {
  return "A course list of " + question.player + " is stored already.\n\n" +
         "Stored: " + question.storedDate + ", " + coursesText(question.storedCourses) + " (" + question.storedFile +
         ")\n" + "Received: " + question.receivedDate + ", " + coursesText(question.receivedCourses) + " (" +
         question.receivedFile + ")\n\n" + "Replace the stored list with the received one, or skip the received one?";
}

std::vector<FileImport> importReceivedLists(const Machine& machine, const Workspace& workspace,
                                            const std::string& ownPlayer, const std::vector<fs::path>& files,
                                            const ImportQuestions& questions, Messages& messages) {
  OneImport one(machine, workspace, ownPlayer, questions, messages);
  std::vector<FileImport> imports;
  imports.reserve(files.size());
  for (const auto& file : files) imports.push_back(one.run(file));
  return imports;
}

Note importSummary(const std::vector<FileImport>& imports) {
  std::size_t counts[4] = {};
  std::string lines;
  std::string detail;
  for (const auto& file : imports) {
    ++counts[static_cast<int>(file.outcome)];
    lines += "\r\n" + file.fileName + ": ";
    switch (file.outcome) {
      case ImportOutcome::Imported:
        lines += "imported as the course list of " + file.player + ".";
        break;
      case ImportOutcome::Replaced:
        lines += "replaced the stored course list of " + file.player + ".";
        break;
      case ImportOutcome::Skipped:
        lines += "skipped: " + file.reason + ".";
        break;
      case ImportOutcome::Refused:
        lines += "refused: " + file.reason + ".";
        break;
    }
    if (!file.detail.empty()) detail += (detail.empty() ? "" : "\r\n") + file.detail;
  }
  std::string text = "Received course lists: " + std::to_string(counts[0]) + " imported, " +
                     std::to_string(counts[1]) + " replaced, " + std::to_string(counts[2]) + " skipped, " +
                     std::to_string(counts[3]) + " refused.";
  return {text + lines, detail};
}

bool storedAny(const std::vector<FileImport>& imports) {
  for (const auto& file : imports) {
    if (file.outcome == ImportOutcome::Imported || file.outcome == ImportOutcome::Replaced) return true;
  }
  return false;
}

}  // namespace fwx
