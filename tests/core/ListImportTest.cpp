// Received course lists taken into the list folder. POSIX only (pipes and devices in a file's
// place).
#include "exchange/ListImport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exchange/ReceivedList.h"
#include "fixture/PrefixBuilder.h"
#include "platform/WineMachine.h"
#include "platform/files/FileDates.h"
#include "platform/files/FileTimes.h"
#include "platform/files/TextFile.h"
#include "support/FileContent.h"
#include "support/NonFiles.h"
#include "support/RecordingMessages.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

// Received course lists stored into the list folder: byte for byte, under the list name, never
// over the player's own list, and only after asking when the player's list is stored already.
namespace fwx {
namespace {
namespace fs = std::filesystem;
using fixture::utcTime;

// The prompt's refusal text, compared whole with the recorded messages, the carriage return inside
// it included.
constexpr const char* kRuleMessage = "You may only use Letters\ror Numbers and only a single word.";

// Each test gets a fresh temporary folder that holds a prefix for the player Bob and a received
// folder beside it; tests fill `questions` before calling import.
class ListImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(root());
    builder.setIdentity("Bob");
    // Bob's own list, which every test expects to stay in the list folder untouched.
    builder.addPlayerList({"Bob", {"Own Course"}});
    // A list of Carl with one course, stored in lower case and with an old date, so tests can
    // check letter-case matching, replacing an old spelling, and the stored date shown in
    // questions.
    builder.addListFolderFile("carl.course.list.csv", "Old Carl Course\r\n", utcTime(2011, 2, 3, 10, 30));
    builder.write();
    // The received folder lies outside the prefix, so a received file is never the stored list
    // unless a test picks one from the list folder.
    fs::create_directories(received());
  }

  fs::path root() const { return folder_.path() / "prefix"; }
  fs::path listFolder() const { return root() / "drive_c" / "Tarvesk PGA List"; }
  fs::path received() const { return folder_.path() / "received"; }

  // Writes in binary mode so the bytes reach the file unchanged, then sets the modification time
  // that an import carries to the stored list and shows in its questions.
  fs::path receive(const std::string& name, const std::string& bytes, TimePoint modified = utcTime(2026, 12, 1, 9)) {
    const fs::path path = received() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    fs::last_write_time(path, std::chrono::file_clock::from_sys(modified));
    return path;
  }

  // Returns names exactly as spelled, so tests see when an old spelling is removed or a second
  // spelling is left.
  std::set<std::string> listNames() const {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(listFolder())) out.insert(entry.path().filename().string());
    return out;
  }

  // Always imports as the player Bob, using whatever callbacks the test has put in `questions` and
  // recording every message shown.
  std::vector<FileImport> import(const std::vector<fs::path>& files) {
    return importReceivedLists(machine, workspace, "Bob", files, questions, messages);
  }

  test::TempFolder folder_;
  // Members are built in declaration order, so folder_ exists before this line calls root() on it.
  WineMachine machine{WinePrefix(root())};
  Workspace workspace;
  ImportQuestions questions;
  test::RecordingMessages messages;
};

// Matching ignores case ("ALICE.course.LIST.csv" is recognised), and the list keeps the player's
// spelling while the rest of the name takes the list spelling.
TEST_F(ListImportTest, AListNamedAfterItsPlayerIsStoredByteForByteUnderTheListName) {
  // Made elsewhere: LF line ends, Windows-1252 and UTF-8 bytes, no end after the last line.
  const std::string bytes = "Caf\xe9 Links\nSt Aldous (Fantasy)\n\nDune \xC3\xA9 Links";
  const auto imports = import({receive("ALICE.course.LIST.csv", bytes)});

  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Imported);
  EXPECT_EQ(imports[0].player.bytes, "ALICE");
  EXPECT_EQ(imports[0].fileName.bytes, "ALICE.course.LIST.csv");
  // The stored name has a rewritten suffix but the same bytes: no line ends or characters are
  // changed.
  EXPECT_EQ(test::fileContent(listFolder() / "ALICE.Course.List.csv"), bytes);
  EXPECT_EQ(listNames(),
            (std::set<std::string>{"ALICE.Course.List.csv", "Bob.Course.List.csv", "carl.course.list.csv"}));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(storedAny(imports));
}

// The received name differs from the identity "Bob" only in case and is still refused; the reason
// quotes the name as it was received.
TEST_F(ListImportTest, ThePlayersOwnListIsNeverReplaced) {
  const std::string own = test::fileContent(listFolder() / "Bob.Course.List.csv");
  const auto imports = import({receive("bob.Course.List.csv", "Someone Else's\r\n")});
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Refused);
  EXPECT_EQ(imports[0].reason,
            "it bears your own name, bob, and your own course list is only ever written from your installed courses");
  EXPECT_EQ(test::fileContent(listFolder() / "Bob.Course.List.csv"), own);
  EXPECT_EQ(listNames().count("bob.Course.List.csv"), 0u);
  EXPECT_FALSE(storedAny(imports));
}

// `answer` is read when each question is asked, so the same received file is first skipped and
// then, on a second import, stored in place of the old one.
TEST_F(ListImportTest, AStoredListOfThePlayerInAnyLetterCaseIsReplacedOrKeptAsTheUserAnswers) {
  std::vector<ReplaceQuestion> asked;
  bool answer = false;
  questions.replace = [&](const ReplaceQuestion& question) {
    asked.push_back(question);
    return answer;
  };
  const TimePoint sent = utcTime(2026, 12, 1, 9);
  const fs::path file = receive("Carl.Course.List.csv", "New A\r\nNew B\r\n", sent);

  // Skip: the stored list stays as it was.
  auto imports = import({file});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].player, "Carl");
  EXPECT_EQ(asked[0].receivedFile, "Carl.Course.List.csv");
  // The stored file keeps its lower-case spelling in the question, given as the Windows path the
  // game sees.
  EXPECT_EQ(asked[0].storedFile, "C:\\Tarvesk PGA List\\carl.course.list.csv");  // as it is spelled
  EXPECT_EQ(asked[0].receivedDate, dateTimeText(sent));
  EXPECT_EQ(asked[0].storedDate, dateTimeText(utcTime(2011, 2, 3, 10, 30)));
  // Course counts follow the lines of each file: two in the received list, one in the stored one.
  EXPECT_EQ(asked[0].receivedCourses, 2u);
  EXPECT_EQ(asked[0].storedCourses, 1u);
  EXPECT_EQ(replaceQuestionText(asked[0]),
            "A course list of Carl is stored already.\n\nStored: " + dateTimeText(utcTime(2011, 2, 3, 10, 30)) +
                ", 1 course (C:\\Tarvesk PGA List\\carl.course.list.csv)\nReceived: " + dateTimeText(sent) +
                ", 2 courses (Carl.Course.List.csv)\n\nReplace the stored list with the received one, or skip the "
                "received one?");
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Skipped);
  EXPECT_EQ(imports[0].reason, "the stored course list of Carl is kept");
  // Skipping leaves the stored bytes, and the spelling checked here, as they were.
  EXPECT_EQ(test::fileContent(listFolder() / "carl.course.list.csv"), "Old Carl Course\r\n");

  // Replace: the received bytes under the list name; the old spelling is gone.
  answer = true;
  imports = import({file});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Replaced);
  EXPECT_EQ(test::fileContent(listFolder() / "Carl.Course.List.csv"), "New A\r\nNew B\r\n");
  // The lower-case spelling is gone and only the received spelling remains, so a replace removes
  // the old file rather than writing beside it.
  EXPECT_EQ(listNames(), (std::set<std::string>{"Bob.Course.List.csv", "Carl.Course.List.csv"}));
}

TEST_F(ListImportTest, TwoFilesOfOnePlayerInOneImportAskForTheSecond) {
  int asked = 0;
  // The first question is answered yes and later ones no, since `++asked == 1` holds only once.
  questions.replace = [&](const ReplaceQuestion&) { return ++asked == 1; };
  const auto imports =
      import({receive("Dora.Course.List.csv", "First\r\n"), receive("DORA.COURSE.LIST.CSV", "Second\r\n"),
              receive("dora.course.list.csv", "Third\r\n")});
  // The first file finds nothing stored and is imported without a question; the second finds the
  // first and is asked about (yes), the third is asked about (no), so two questions for three
  // files.
  ASSERT_EQ(imports.size(), 3u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Imported);
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Replaced);
  EXPECT_EQ(imports[2].outcome, ImportOutcome::Skipped);
  EXPECT_EQ(asked, 2);
  // The list ends under the second file's spelling of the player, and the first file's spelling is
  // gone.
  EXPECT_EQ(test::fileContent(listFolder() / "DORA.Course.List.csv"), "Second\r\n");
  EXPECT_EQ(listNames().count("Dora.Course.List.csv"), 0u);
}

TEST_F(ListImportTest, AFileThatNamesNoPlayerIsStoredUnderTheNameTheUserGivesByThePromptsRule) {
  std::vector<NameQuestion> asked;
  // Answers in order: two words, which break the prompt's rule; empty; an accepted name; then no
  // answer for the second file.
  std::vector<std::optional<GameText>> answers = {GameText{"Dave Smith"}, GameText{""}, GameText{"Dave"}, std::nullopt};
  questions.playerName = [&](const NameQuestion& question) {
    asked.push_back(question);
    auto answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  };
  const auto imports = import({receive("dave_courses (2).txt", "Pebble Cove\r\n"), receive("list.csv", "X\r\n")});

  // A refused name gets the prompt's message and the question again with an empty box; an
  // empty one is asked again without a word.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0].fileName, "dave_courses (2).txt");
  // The suggestion is taken from the file name: "dave" here and "list" for the second file.
  EXPECT_EQ(asked[0].suggestion, "dave");
  EXPECT_EQ(asked[1].suggestion, "");
  EXPECT_EQ(asked[3].fileName, "list.csv");
  EXPECT_EQ(asked[3].suggestion, "list");
  // Only the two-word answer brings the rule message; the empty answer is asked again without one.
  EXPECT_EQ(messages.texts(), std::vector<std::string>{kRuleMessage});
  ASSERT_EQ(imports.size(), 2u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Imported);
  EXPECT_EQ(imports[0].player.bytes, "Dave");
  EXPECT_EQ(test::fileContent(listFolder() / "Dave.Course.List.csv"), "Pebble Cove\r\n");
  // Declined: skipped, nothing stored.
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Skipped);
  EXPECT_EQ(imports[1].reason, "no player name was given");
  // Bob's list, carl's list and Dave's new list: nothing was stored for the declined file.
  EXPECT_EQ(listNames().size(), 3u);
}

TEST_F(ListImportTest, FilesThatAreNoCourseListsAreRefusedBeforeAnyQuestion) {
  int asked = 0;
  // Counts questions; no file in this test may reach one.
  questions.playerName = [&](const NameQuestion&) -> std::optional<GameText> {
    ++asked;
    return GameText{"Someone"};
  };
  const fs::path oversized = receive("Huge.Course.List.csv", "");
  fs::resize_file(oversized, kReceivedListLimit + 1);  // a hole: no byte need be written
  // Repeats a line until the text reaches the limit, cuts it to the limit less two bytes and
  // appends CR LF, so the text holds exactly kReceivedListLimit bytes and ends in a whole line.
  std::string atLimit;
  while (atLimit.size() < kReceivedListLimit) atLimit += "Pebble Cove Golf Club\r\n";
  atLimit.resize(kReceivedListLimit - 2);
  atLimit += "\r\n";
  // A folder that bears a list name, given to the import as if it were a file.
  fs::create_directories(received() / "Folder.Course.List.csv");

  // Five inputs in order: binary data, one byte over the limit, a file in another encoding, a
  // folder, and a text of exactly the limit.
  const auto imports = import({receive("photo.png", std::string("\x89PNG\r\n\0\0", 8)), oversized,
                               receive("Unicode.Course.List.csv", std::string("\xFF\xFEP\0", 4)),
                               received() / "Folder.Course.List.csv", receive("Full.Course.List.csv", atLimit)});
  ASSERT_EQ(imports.size(), 5u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Refused);
  EXPECT_EQ(imports[0].reason, "it is not a text file (binary data at byte 7)");
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Refused);
  // The reason writes both counts with thousands separators; the oversized file is
  // kReceivedListLimit + 1 bytes.
  EXPECT_EQ(imports[1].reason,
            "it holds 16,777,217 bytes, more than the 16,777,216 bytes (16 MB) a course list may hold");
  EXPECT_EQ(imports[2].outcome, ImportOutcome::Refused);
  EXPECT_EQ(imports[3].outcome, ImportOutcome::Refused);
  EXPECT_EQ(imports[3].reason, "it is a folder, not a file");
  // Exactly 16 MB is still a list.
  EXPECT_EQ(imports[4].outcome, ImportOutcome::Imported);
  // The list at the limit is stored whole, so the limit allows files of that size and refuses only
  // larger ones.
  EXPECT_EQ(fs::file_size(listFolder() / "Full.Course.List.csv"), kReceivedListLimit);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(listNames(),
            (std::set<std::string>{"Bob.Course.List.csv", "carl.course.list.csv", "Full.Course.List.csv"}));
}

TEST_F(ListImportTest, ANameWindowsKeepsForADeviceOrTooLongForAFileIsRefused) {
  // Every name question gets a 300-byte name, longer than a file name may be; only the second
  // file, which names no player, asks one.
  questions.playerName = [](const NameQuestion&) -> std::optional<GameText> { return GameText{std::string(300, 'x')}; };
  const auto imports = import({receive("nul.Course.List.csv", "A\r\n"), receive("long one.csv", "A\r\n")});
  ASSERT_EQ(imports.size(), 2u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Refused);
  EXPECT_EQ(imports[0].reason, "nul is the name of a device on Windows, so no list can be stored under it");
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Refused);
  // The refused import still records the player name the user gave; the system's error goes to
  // `detail`.
  EXPECT_EQ(imports[1].player.bytes, std::string(300, 'x'));
  EXPECT_FALSE(imports[1].detail.empty());
  EXPECT_EQ(listNames(), (std::set<std::string>{"Bob.Course.List.csv", "carl.course.list.csv"}));
}

// A list's name may be as long as the system allows a file's name (255 bytes on Linux): the
// write's temporary file beside it needs no longer name.
TEST_F(ListImportTest, AListNamedWithEveryByteTheSystemAllowsIsStored) {
  // Each length names the whole file: the player part is made shorter by the suffix, and the
  // ASSERT checks that courseListFileName adds only that suffix.
  for (const std::size_t nameBytes : {std::size_t{240}, std::size_t{250}, std::size_t{255}}) {
    SCOPED_TRACE(nameBytes);
    const std::string player(nameBytes - kCourseListSuffix.size(), 'q');
    const std::string name = courseListFileName(player);
    ASSERT_EQ(name.size(), nameBytes);
    const auto imports = import({receive(name, "Pebble Cove\r\n")});
    ASSERT_EQ(imports.size(), 1u);
    // On failure, prints the reason and detail to show which step refused the name.
    EXPECT_EQ(imports[0].outcome, ImportOutcome::Imported) << imports[0].reason << " " << imports[0].detail;
    EXPECT_EQ(test::fileContent(listFolder() / name), "Pebble Cove\r\n");
    EXPECT_EQ(listNames(), (std::set<std::string>{"Bob.Course.List.csv", "carl.course.list.csv", name}));
    // Removing the stored file lets each length start from the fixture's two lists.
    fs::remove(listFolder() / name);
  }
}

TEST_F(ListImportTest, APipeOrADeviceDroppedInAFilesPlaceIsRefusedWithoutWaitingForIt) {
  // Each kind of non-file is put under one list name; a kind that cannot be made here is skipped.
  for (const test::NonFile kind : test::kEveryNonFile) {
    SCOPED_TRACE(test::describe(kind));
    const fs::path at = received() / "Ivy.Course.List.csv";
    std::optional<fs::path> pipe;
    if (!test::makeNonFile(kind, at, pipe)) continue;
    std::vector<FileImport> imports;
    // runsWithoutWaitingOn fails the check if the import waits on the pipe, so opening must not
    // block on a missing writer.
    EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { imports = import({at}); }));
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(imports[0].outcome, ImportOutcome::Refused);
    EXPECT_EQ(imports[0].reason, "it cannot be read");
    EXPECT_FALSE(imports[0].detail.empty());
    EXPECT_FALSE(fs::exists(listFolder() / "Ivy.Course.List.csv"));
    // Frees the path so the next kind can be made at it.
    fs::remove(at);
  }
}

TEST_F(ListImportTest, AFileThatVanishesBeforeItIsReadIsRefusedAndTheOthersGoOn) {
  const fs::path vanishing = receive("Erin.Course.List.csv", "Gone\r\n");
  const fs::path staying = receive("Finn.Course.List.csv", "Here\r\n");
  // The hook runs before each file is read, so the first file is deleted after it was chosen and
  // before its bytes are taken.
  questions.beforeReading = [&](const fs::path& file) {
    if (file == vanishing) fs::remove(file);
  };
  const auto imports = import({vanishing, staying});
  ASSERT_EQ(imports.size(), 2u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Refused);
  // A file gone mid-import is refused with its own reason, and the next file is still imported.
  EXPECT_EQ(imports[0].reason, "it is no longer there");
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Imported);
  EXPECT_EQ(listNames(),
            (std::set<std::string>{"Bob.Course.List.csv", "carl.course.list.csv", "Finn.Course.List.csv"}));
}

TEST_F(ListImportTest, AFailedWriteLeavesTheStoredListWholeAndSaysWhy) {
  questions.replace = [](const ReplaceQuestion&) { return true; };
  // The write fault is a global setting: the Replace step fails with a full disk until it is
  // reset.
  setWriteFaultForTesting(WriteStep::Replace, std::make_error_code(std::errc::no_space_on_device));
  const auto imports = import({receive("Carl.Course.List.csv", "New\r\n")});
  // Reset before any ASSERT, so a failing check cannot leave the fault set for later tests.
  setWriteFaultForTesting(std::nullopt);
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Refused);
  // The reason names the path the list would have taken, in the received spelling.
  EXPECT_EQ(imports[0].reason, "it cannot be written to C:\\Tarvesk PGA List\\Carl.Course.List.csv");
  EXPECT_FALSE(imports[0].detail.empty());
  // The old spelling keeps its bytes and no new spelling is left behind, so the failed replace
  // changed nothing stored.
  EXPECT_EQ(test::fileContent(listFolder() / "carl.course.list.csv"), "Old Carl Course\r\n");
  EXPECT_EQ(listNames(), (std::set<std::string>{"Bob.Course.List.csv", "carl.course.list.csv"}));
}

TEST_F(ListImportTest, TheStoredListItselfChosenAgainIsLeftAlone) {
  int asked = 0;
  // Any question would be answered yes, so asked staying 0 shows the skip comes before any
  // question.
  questions.replace = [&](const ReplaceQuestion&) { return ++asked > 0; };
  const auto imports = import({listFolder() / "carl.course.list.csv"});
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Skipped);
  EXPECT_EQ(imports[0].reason, "it is the stored list itself");
  EXPECT_EQ(asked, 0);
}

// Both a new list and a replaced one take the received file's modification time.
TEST_F(ListImportTest, TheStoredListBearsTheReceivedFilesDate) {
  questions.replace = [](const ReplaceQuestion&) { return true; };
  const TimePoint made = utcTime(2019, 7, 14, 18, 5, 9);
  const TimePoint remade = utcTime(2024, 1, 2, 3, 4, 5);
  auto imports = import({receive("Alice.Course.List.csv", "Pebble Cove\r\n", made),
                         receive("Carl.Course.List.csv", "New Carl\r\n", remade)});
  ASSERT_EQ(imports.size(), 2u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Imported);
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Replaced);
  EXPECT_TRUE(imports[0].dateKept);
  EXPECT_TRUE(imports[1].dateKept);
  EXPECT_EQ(lastModified(listFolder() / "Alice.Course.List.csv"), made);
  EXPECT_EQ(lastModified(listFolder() / "Carl.Course.List.csv"), remade);
}

TEST_F(ListImportTest, AChangedListSentAgainIsAskedAboutWithTheSendersDates) {
  std::vector<ReplaceQuestion> asked;
  questions.replace = [&](const ReplaceQuestion& question) {
    asked.push_back(question);
    return false;
  };
  const TimePoint first = utcTime(2026, 11, 1, 20, 15);
  const TimePoint second = utcTime(2026, 12, 1, 21, 30);
  // The first import stores Alice's list with the first date, which the second import's question
  // then shows as stored.
  ASSERT_EQ(import({receive("Alice.Course.List.csv", "Pebble Cove\r\n", first)})[0].outcome, ImportOutcome::Imported);
  const auto imports = import({receive("Alice.Course.List.csv", "Pebble Cove\r\nDune Links\r\n", second)});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].storedDate, dateTimeText(first));
  EXPECT_EQ(asked[0].receivedDate, dateTimeText(second));
  EXPECT_EQ(asked[0].storedCourses, 1u);
  EXPECT_EQ(asked[0].receivedCourses, 2u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Skipped);
}

TEST_F(ListImportTest, TheSameListSentAgainIsAlreadyUpToDateWithoutAQuestion) {
  int asked = 0;
  // Any question would be counted, so asked staying 0 shows identical bytes need none.
  questions.replace = [&](const ReplaceQuestion&) { return ++asked > 0; };
  const TimePoint storedDate = utcTime(2011, 2, 3, 10, 30);
  // The stored list in another spelling, received again later: the same bytes.
  const auto imports = import({receive("Carl.Course.List.csv", "Old Carl Course\r\n", utcTime(2026, 12, 5, 8))});
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::UpToDate);
  EXPECT_EQ(imports[0].player.bytes, "Carl");
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(storedAny(imports));
  EXPECT_EQ(listNames(), (std::set<std::string>{"Bob.Course.List.csv", "carl.course.list.csv"}));
  EXPECT_EQ(test::fileContent(listFolder() / "carl.course.list.csv"), "Old Carl Course\r\n");
  EXPECT_EQ(lastModified(listFolder() / "carl.course.list.csv"), storedDate);
  // These summaries give the "already up to date" count only when some file is up to date; the one
  // at the end of the UTF-8 test leaves it out.
  EXPECT_EQ(importSummary(imports).text,
            "Received course lists: 0 imported, 0 replaced, 1 already up to date, 0 skipped, 0 refused.\r\n"
            "Carl.Course.List.csv: already up to date: the stored course list of Carl is the same.");
}

TEST_F(ListImportTest, AListInUtf8IsStoredInWindows1252OrRefusedWhenACharacterHasNoPlace) {
  // UTF-8 with its three leading marker bytes, LF line ends and characters that Windows-1252
  // holds.
  const std::string utf8 =
      "\xEF\xBB\xBF"
      "Ch\xC3\xA2teau Vert\nM\xC3\xBCnster \xE2\x82\xAC Links\n";
  auto imports = import({receive("Alice.Course.List.csv", utf8),
                         receive("Ivan.Course.List.csv", "Pebble Cove\r\nDune\r\nKo\xC4\x8Dice\r\n"),
                         receive("Jo.Course.List.csv", "Caf\xe9 Links\r\n")});
  ASSERT_EQ(imports.size(), 3u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Imported);
  EXPECT_TRUE(imports[0].convertedFromUtf8);
  // The marker bytes are dropped, each character becomes one byte, and LF line ends stay LF.
  EXPECT_EQ(test::fileContent(listFolder() / "Alice.Course.List.csv"), "Ch\xE2teau Vert\nM\xFCnster \x80 Links\n");
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Refused);
  // A character Windows-1252 cannot hold refuses the whole file; the reason gives its code point
  // and line, and nothing is stored.
  EXPECT_EQ(imports[1].reason, "it is UTF-8 text holding a character the game's lists cannot hold (U+010D on line 3)");
  EXPECT_FALSE(fs::exists(listFolder() / "Ivan.Course.List.csv"));
  EXPECT_EQ(imports[2].outcome, ImportOutcome::Imported);
  // Text that already is single-byte is stored as received and not flagged as converted.
  EXPECT_FALSE(imports[2].convertedFromUtf8);
  EXPECT_EQ(test::fileContent(listFolder() / "Jo.Course.List.csv"), "Caf\xe9 Links\r\n");
  EXPECT_EQ(importSummary(imports).text,
            "Received course lists: 2 imported, 0 replaced, 0 skipped, 1 refused.\r\n"
            "Alice.Course.List.csv: imported as the course list of Alice, converted from UTF-8.\r\n"
            "Ivan.Course.List.csv: refused: it is UTF-8 text holding a character the game's lists cannot hold "
            "(U+010D on line 3).\r\n"
            "Jo.Course.List.csv: imported as the course list of Jo.");

  // The same UTF-8 list again is the stored one, converted.
  int asked = 0;
  questions.replace = [&](const ReplaceQuestion&) { return ++asked > 0; };
  // The UTF-8 file is compared after conversion, so it matches the stored list and needs no
  // question.
  imports = import({received() / "Alice.Course.List.csv"});
  EXPECT_EQ(imports[0].outcome, ImportOutcome::UpToDate);
  EXPECT_EQ(asked, 0);
}

// A received file's date, to the second, whatever its year: set through the system, as the
// file a sender's machine (or a Windows zero file time) leaves.
void setDate(const fs::path& file, std::chrono::sys_seconds date) {
  // UTIME_OMIT leaves the access time; the modification time is set to the given second with zero
  // nanoseconds.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<std::time_t>(date.time_since_epoch().count()), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

// Midnight UTC of the given day plus `hour` hours, as whole seconds since the epoch.
std::chrono::sys_seconds utcSeconds(int year, unsigned month, unsigned day, int hour = 0) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / month / day} + hours{hour};
}

// Dates the lists cannot bear, and a disk that cannot keep one: the stored list bears today's
// date and the summary says why; a date that can be kept is kept. The received files lie on a
// disk of their own (tmpfs keeps any date); the list folder's disk keeps what ext4 keeps.
TEST_F(ListImportTest, AReceivedDateThatCannotBeCarriedGivesWayToTodaysAndIsSaid) {
  // A 1 MiB (1 << 20 bytes) disk mounted over the received folder; the test is skipped where
  // mounting is not allowed.
  test::SmallDisk disk(received(), 1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "a disk of its own needs the right to mount";
  // Sets the range of times the list folder's disk is treated as keeping; it is reset before the
  // first check so later tests are unaffected.
  setKeptTimeRangeForTesting(KeptTimeRange{utcSeconds(1901, 12, 13, 21), utcSeconds(2446, 5, 10)});
  struct DateCase {
    const char* player;
    std::chrono::sys_seconds sent;
    bool kept;
    // Empty where the date is kept.
    std::string why;  // the summary's words after "with today's date: "
  };
  // The sent time of the "Clamped" case, which its expected reason names.
  const TimePoint clamped = *asTimePoint(utcSeconds(1890, 6, 1, 12));
  // The first two dates are refused as dates a list cannot bear at all; the third fails only the
  // kept range set above; the last two fall inside that range and are kept.
  const DateCase cases[] = {
      {"Zero", utcSeconds(1601, 1, 1), false, "its own, 1601-01-01, lies beyond the dates a list can bear"},
      {"Old", utcSeconds(1650, 6, 15, 8), false, "its own, 1650-06-15, lies beyond the dates a list can bear"},
      {"Clamped", utcSeconds(1890, 6, 1, 12), false,
       "the list folder's disk cannot keep its own, " + dateTimeText(clamped)},
      {"Kept", utcSeconds(1995, 3, 4, 10), true, ""},
      {"Late", utcSeconds(2037, 12, 31, 23), true, ""},
  };
  std::vector<fs::path> files;
  for (const auto& c : cases) {
    files.push_back(receive(std::string(c.player) + ".Course.List.csv", "Pebble Cove\r\n"));
    setDate(files.back(), c.sent);
  }
  // Taken before the import, it bounds from below the time given to lists whose own date was not
  // kept.
  const auto before = std::chrono::system_clock::now();
  const auto imports = import(files);
  setKeptTimeRangeForTesting(std::nullopt);
  ASSERT_EQ(imports.size(), std::size(cases));
  for (std::size_t at = 0; at < imports.size(); ++at) {
    const auto& c = cases[at];
    SCOPED_TRACE(c.player);
    EXPECT_EQ(imports[at].outcome, ImportOutcome::Imported);
    EXPECT_EQ(imports[at].dateKept, c.kept);
    const auto stored = lastModifiedSeconds(listFolder() / (std::string(c.player) + ".Course.List.csv"));
    ASSERT_TRUE(stored.has_value());
    if (c.kept) {
      EXPECT_EQ(*stored, c.sent);
      // A kept date puts no "today" wording in that file's summary.
      EXPECT_EQ(importSummary({imports[at]}).text.find("today"), std::string::npos);
      continue;
    }
    // Today's date, as the summary says: not 1901, not a date read past its range.
    EXPECT_GE(*stored, std::chrono::floor<std::chrono::seconds>(before) - std::chrono::seconds(2));
    EXPECT_LE(*stored, std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    EXPECT_EQ(importSummary({imports[at]}).text,
              "Received course lists: 1 imported, 0 replaced, 0 skipped, 0 refused.\r\n" + std::string(c.player) +
                  ".Course.List.csv: imported as the course list of " + c.player + ", with today's date: " + c.why +
                  ".");
  }
}

// A file that never was there does not exist; one that went while the import ran is no longer
// there (AFileThatVanishesBeforeItIsReadIsRefusedAndTheOthersGoOn).
TEST_F(ListImportTest, AFileThatWasNeverThereDoesNotExist) {
  // A path absent from the start gets "does not exist", not the vanishing file's reason, and the
  // file after it is still imported.
  const auto imports = import({received() / "Nobody.Course.List.csv", receive("Finn.Course.List.csv", "Here\r\n")});
  ASSERT_EQ(imports.size(), 2u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Refused);
  EXPECT_EQ(imports[0].reason, "it does not exist");
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Imported);
}

// An import the user stops part way: the files imported so far, as an import of only those
// would leave them, and the summary says how many were left.
TEST_F(ListImportTest, AnImportStoppedPartWayStoresAPrefixOfTheFiles) {
  std::vector<fs::path> files;
  for (const char* player : {"Amy", "Ben", "Cy", "Di"}) {
    files.push_back(receive(std::string(player) + ".Course.List.csv", "Pebble Cove\r\n"));
  }
  // Runs the import one file per importNext call; done() counts files handled, and results() holds
  // their imports so far.
  ReceivedListsImport running(machine, workspace, "Bob", files, questions, messages);
  EXPECT_EQ(running.total(), 4u);
  running.importNext();
  running.importNext();
  EXPECT_EQ(running.done(), 2u);
  EXPECT_FALSE(running.finished());
  // Only the two files handled are stored: a stop after two calls leaves what an import of those
  // two alone would leave.
  EXPECT_EQ(listNames(), (std::set<std::string>{"Amy.Course.List.csv", "Ben.Course.List.csv", "Bob.Course.List.csv",
                                                "carl.course.list.csv"}));
  // Passing the number of files left (4 - 2 = 2) adds the cancelled sentence after the counts.
  EXPECT_EQ(importSummary(running.results(), running.total() - running.done()).text,
            "Received course lists: 2 imported, 0 replaced, 0 skipped, 0 refused. Cancelled after 2 of 4 files: the "
            "other 2 were not imported.\r\n"
            "Amy.Course.List.csv: imported as the course list of Amy.\r\n"
            "Ben.Course.List.csv: imported as the course list of Ben.");
  running.importNext();
  running.importNext();
  // A fifth call, after all four files are done, adds no result: results() still holds four.
  running.importNext();
  EXPECT_TRUE(running.finished());
  EXPECT_EQ(running.results().size(), 4u);
}

// New lists go to the disk together at the end: a disk that does not take them then is told
// as a refusal of each, never as "imported".
TEST_F(ListImportTest, NewListsTheDiskDoesNotTakeAreRefusedWithTheReason) {
  // The Sync step fails, which by the comment above is where new lists reach the disk together.
  setWriteFaultForTesting(WriteStep::Sync, std::make_error_code(std::errc::io_error));
  const auto imports =
      import({receive("Amy.Course.List.csv", "Pebble Cove\r\n"), receive("Ben.Course.List.csv", "Pebble Cove\r\n")});
  setWriteFaultForTesting(std::nullopt);
  ASSERT_EQ(imports.size(), 2u);
  // `file` is an int index into imports, and `player` names the expected list.
  for (const auto& [file, player] : {std::pair{0, "Amy"}, std::pair{1, "Ben"}}) {
    EXPECT_EQ(imports[file].outcome, ImportOutcome::Refused) << player;
    EXPECT_EQ(imports[file].reason,
              std::string("it cannot be written to C:\\Tarvesk PGA List\\") + player + ".Course.List.csv");
    // The system's error goes to detail and starts with "Cannot write".
    EXPECT_NE(imports[file].detail.find("Cannot write"), std::string::npos) << imports[file].detail;
  }
  EXPECT_FALSE(storedAny(imports));
}

// The list folder is read once per import, and again after a question: a spelling made while
// the user was asked goes as every other spelling does, and a later list finds the earlier.
TEST_F(ListImportTest, TheListFolderChangedWhileTheUserIsAskedIsReadAgain) {
  // Only while the first question is open; the folder is not changed later.
  bool changed = false;
  questions.replace = [&](const ReplaceQuestion&) {
    // std::exchange returns the old value and sets true, so the other spelling is written only
    // during the first question, which is Carl's, since Amy's first list asks none.
    if (!std::exchange(changed, true)) {
      std::ofstream(listFolder() / "AMY.COURSE.LIST.CSV", std::ios::binary) << "Made meanwhile\r\n";
    }
    return true;
  };
  const auto imports =
      import({receive("Amy.Course.List.csv", "Pebble Cove\r\n"), receive("Carl.Course.List.csv", "New Carl Course\r\n"),
              receive("Amy.course.list.csv", "Pebble Cove\r\nRed Rock\r\n")});
  ASSERT_EQ(imports.size(), 3u);
  EXPECT_EQ(imports[0].outcome, ImportOutcome::Imported);
  EXPECT_EQ(imports[1].outcome, ImportOutcome::Replaced);
  // The third file finds Amy's list stored by the first and is asked about, so the outcome is
  // Replaced.
  EXPECT_EQ(imports[2].outcome, ImportOutcome::Replaced);
  // The spelling made during the question is removed as any other spelling of the list would be,
  // leaving one Amy list.
  EXPECT_EQ(listNames(), (std::set<std::string>{"Amy.Course.List.csv", "Bob.Course.List.csv", "Carl.Course.List.csv"}));
  EXPECT_EQ(test::fileContent(listFolder() / "Amy.Course.List.csv"), "Pebble Cove\r\nRed Rock\r\n");
}

TEST(ImportSummary, CountsThenALinePerFile) {
  // Aggregate order, as the expectations show: file name, outcome, player, reason, detail.
  const std::vector<FileImport> imports = {
      {"Alice.Course.List.csv", ImportOutcome::Imported, "Alice", "", ""},
      {"Carl.Course.List.csv", ImportOutcome::Replaced, "Carl", "", ""},
      {"list.csv", ImportOutcome::Skipped, "", "no player name was given", ""},
      {"photo.png", ImportOutcome::Refused, "", "it is not a text file (binary data at byte 7)", ""},
      {"Gone.Course.List.csv", ImportOutcome::Refused, "", "it cannot be read", "Cannot read /x/Gone: denied"},
  };
  const Message summary = importSummary(imports);
  // One line of counts, then one line per file in input order, joined by CR LF with none after the
  // last; detail is left out of the text.
  EXPECT_EQ(summary.text,
            "Received course lists: 1 imported, 1 replaced, 1 skipped, 2 refused.\r\n"
            "Alice.Course.List.csv: imported as the course list of Alice.\r\n"
            "Carl.Course.List.csv: replaced the stored course list of Carl.\r\n"
            "list.csv: skipped: no player name was given.\r\n"
            "photo.png: refused: it is not a text file (binary data at byte 7).\r\n"
            "Gone.Course.List.csv: refused: it cannot be read.");
  // The detail text of the one file that has one is returned apart from the text.
  EXPECT_EQ(summary.detail, "Cannot read /x/Gone: denied");
}

TEST(ImportSummary, SaysWhatBecameOfAStoredListBeyondItsOutcome) {
  // Default-built and then assigned, because the flags set below come after the five fields filled
  // here.
  std::vector<FileImport> imports(4);
  imports[0] = {"Alice.Course.List.csv", ImportOutcome::Imported, "Alice", "", ""};
  imports[0].convertedFromUtf8 = true;
  imports[1] = {"Carl.Course.List.csv", ImportOutcome::Replaced, "Carl", "",
                "Cannot set the date of \"/x/Carl\": denied"};
  // Without the kept date, a replaced list's line adds the today's-date wording; its detail still
  // goes to summary.detail.
  imports[1].dateKept = false;
  imports[2] = {"Dora.Course.List.csv", ImportOutcome::UpToDate, "Dora", "", ""};
  imports[3] = {"Eve.Course.List.csv", ImportOutcome::UpToDate, "Eve", "", ""};
  const Message summary = importSummary(imports);
  EXPECT_EQ(summary.text,
            "Received course lists: 1 imported, 1 replaced, 2 already up to date, 0 skipped, 0 refused.\r\n"
            "Alice.Course.List.csv: imported as the course list of Alice, converted from UTF-8.\r\n"
            "Carl.Course.List.csv: replaced the stored course list of Carl, with today's date: its own could not be "
            "kept.\r\n"
            "Dora.Course.List.csv: already up to date: the stored course list of Dora is the same.\r\n"
            "Eve.Course.List.csv: already up to date: the stored course list of Eve is the same.");
  EXPECT_EQ(summary.detail, "Cannot set the date of \"/x/Carl\": denied");
}

// A file's name may hold any byte but "/": a line break in it stays on the file's own line.
TEST(ImportSummary, AFileNameWithALineBreakStaysOnOneLine) {
  const std::vector<FileImport> imports = {
      {"two\nlines.csv", ImportOutcome::Skipped, "", "no player name was given", ""},
      {"cr\rtab\t.csv", ImportOutcome::Refused, "", "it is not a text file (binary data at byte 1)", ""},
  };
  // Line feed, carriage return and tab in a file name each come out as '?', so every file keeps
  // one line.
  EXPECT_EQ(importSummary(imports).text,
            "Received course lists: 0 imported, 0 replaced, 1 skipped, 1 refused.\r\n"
            "two?lines.csv: skipped: no player name was given.\r\n"
            "cr?tab?.csv: refused: it is not a text file (binary data at byte 1).");
}

}  // namespace
}  // namespace fwx
