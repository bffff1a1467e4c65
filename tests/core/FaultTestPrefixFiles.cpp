// Whatever the game, Wine, other tools or the player leave in the prefix, the utility keeps
// working, says what is wrong and loses nothing: files cut short while read, pipes, devices and
// sockets where files belong, files of gigabytes, registries that are none, names no entry can
// hold. POSIX only (pipes, sockets, links, the password database).
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "comparison/PlayerLists.h"
#include "courses/CourseRequirements.h"
#include "fixture/PrefixBuilder.h"
#include "inventory/Inventory.h"
#include "inventory/StoredLists.h"
#include "platform/WineMachine.h"
#include "platform/files/FileContent.h"
#include "platform/files/TemporaryFileName.h"
#include "platform/files/TextFile.h"
#include "platform/registry/RegistryHive.h"
#include "session/ColourAndNameFiles.h"
#include "startup/Startup.h"
#include "support/FileContent.h"
#include "support/FileSnapshot.h"
#include "support/NonFiles.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::NonFile;
using test::Snapshot;
using test::snapshot;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A file of `size` bytes that takes no room: `start`, then a hole.
void writeSparse(const fs::path& file, const std::string& start, std::uintmax_t size) {
  std::ofstream(file, std::ios::binary) << start;
  fs::resize_file(file, size);
}

// A prefix with the game, a player Bob with his own list, and Amy's list; inventoried once.
class PrefixFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(root());
    builder.addCourse({"Dune Links", "C:\\Golf\\dune.crs", "", fixture::libraryRegion({"buildings"})});
    builder.addCourse({"Pebble Cove", "C:\\Golf\\pebble.crs", "", fixture::libraryRegion({"buildings"})});
    fixture::Library harbour;
    harbour.name = "Harbour Walls";
    harbour.filename = "C:\\Golf\\harbour.clb";
    builder.addLibrary(harbour);
    builder.addPlayerList({"Amy", {"Dune Links", "Zulu"}});
    builder.setIdentity("Bob");
    builder.write();
    ASSERT_TRUE(runStartup(machine, workspace));
    ASSERT_TRUE(runInventory(machine, workspace, "Bob").messages.empty());
  }
  fs::path root() const { return folder.path() / "prefix"; }
  fs::path hive() const { return root() / "system.reg"; }
  fs::path host(const std::string& windowsPath) { return *machine.hostPath(windowsPath); }
  // The own list and the work lists an inventory keeps.
  Snapshot keptLists() {
    Snapshot files = snapshot(host(workspace.listFolder));
    for (const char* name : {"L.List.csv", "Crs.working.csv"}) files.merge(snapshot(host(workspace.workFile(name))));
    return files;
  }

  test::TempFolder folder;
  WineMachine machine{WinePrefix(root())};
  Workspace workspace;
};

// A registry cut short by another program while it is read: the text read stays whole and
// nothing touches pages that are gone (a mapped file would take the program down).
TEST_F(PrefixFiles, ARegistryCutShortWhileReadNeverKillsTheProgram) {
  fixture::PrefixBuilder big(folder.path() / "big");
  big.addCourse({"Dune Links", "C:\\Golf\\dune.crs", "", fixture::libraryRegion({"buildings"})});
  big.fillHiveTo(1u << 20);
  big.write();
  fs::copy_file(folder.path() / "big" / "system.reg", hive(), fs::copy_options::overwrite_existing);
  const auto size = fs::file_size(hive());

  auto content = loadFileContent(hive());
  ASSERT_TRUE(content) << content.error();
  fs::resize_file(hive(), 0);  // cut short under the reader
  const std::string_view bytes = (*content)->bytes();
  ASSERT_EQ(bytes.size(), size);
  std::size_t lineEnds = 0;
  for (char c : bytes) lineEnds += c == '\n';
  EXPECT_GT(lineEnds, 1000u);
  const RegistryHive parsed = RegistryHive::parse(*content);
  EXPECT_TRUE(parsed.isWineRegistry());
  EXPECT_TRUE(parsed.exportKey(kCoursesKey));

  // The next read finds the file empty: a failed read, reported; the lists stay.
  const Snapshot before = keptLists();
  const Inventory inventory = runInventory(machine, workspace, "Bob");
  ASSERT_FALSE(inventory.messages.empty());
  EXPECT_TRUE(contains(inventory.messages.front(), "is not a Wine registry")) << inventory.messages.front();
  EXPECT_EQ(keptLists(), before);
}

// Every reader of a file the utility does not own, each as the program calls it, with a pipe,
// a link to a pipe, a link to a device or a socket in the file's place: refused without
// waiting, with the message an unreadable file gets.
TEST_F(PrefixFiles, NonFilesAreRefusedWithoutWaiting) {
  const fs::path amyList = host(workspace.playerCourseList("Amy"));
  const fs::path courseFile = host("C:\\Golf\\dune.crs");
  const struct {
    const char* what;
    fs::path place;
    std::function<std::string()> read;  // what the user is told, or "<read>" when it was read
    std::vector<std::string> said;      // besides why (for the readers that say why)
  } readers[] = {
      {"system.reg",
       hive(),
       [&] {
         const Inventory inventory = runInventory(machine, workspace, "Bob");
         return inventory.messages.empty() ? std::string("<read>") : inventory.messages.front();
       },
       {hive().string()}},
      {"config.csv",
       host(workspace.configFile),
       [&] { return loadTextColour(machine, workspace) == 7 ? std::string("colour 7") : std::string("<read>"); },
       {"colour 7"}},
      {"ident.sig",
       host(workspace.identityFile),
       [&] { return readPlayerName(machine, workspace) ? std::string("<read>") : std::string("no identity"); },
       {"no identity"}},
      {"a course list",
       amyList,
       [&] {
         auto list = readPlayerCourseList(machine, workspace, "Amy");
         return list ? std::string("<read>") : list.error().message;
       },
       {"The course list of Amy cannot be read", amyList.string()}},
      {"a course file",
       courseFile,
       [&] {
         const CourseRequirements course = loadCourseRequirements(machine, workspace, "Dune Links", {});
         if (course.messages.empty()) return std::string("<read>");
         return course.messages.front().text + "\n" + course.messages.front().detail;
       },
       {"The course file of Dune Links cannot be read", courseFile.string()}},
  };
  for (const auto& reader : readers) {
    const fs::path aside = folder.path() / "aside";
    fs::rename(reader.place, aside);
    for (NonFile kind : test::kEveryNonFile) {
      SCOPED_TRACE(std::string(reader.what) + " is " + test::describe(kind));
      std::optional<fs::path> pipe;
      ASSERT_TRUE(test::makeNonFile(kind, reader.place, pipe)) << "cannot make it here";
      std::string message;
      EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { message = reader.read(); })) << "it waited on the pipe";
      std::vector<std::string> said = reader.said;
      if (reader.said.size() > 1) {
        // A socket cannot even be opened; everything else opens and is refused.
        said.push_back(kind == NonFile::Socket ? std::make_error_code(std::errc::no_such_device_or_address).message()
                                               : "it is not a file but a pipe, a device or a socket");
      }
      for (const auto& part : said) EXPECT_TRUE(contains(message, part)) << message;
      if (pipe && *pipe != reader.place) fs::remove(*pipe);
    }
    fs::remove(reader.place);
    fs::rename(aside, reader.place);
  }
}

// Files far beyond any real one are refused by their size, with a message naming the file,
// its size and the limit; what only needs a file's start still reads it.
TEST_F(PrefixFiles, OversizedFilesAreRefusedNamingSizeAndLimit) {
  const Snapshot before = keptLists();
  const struct {
    const char* what;
    fs::path file;
    std::uintmax_t size;
    std::size_t limit;
    std::function<std::string()> read;
  } cases[] = {
      {"a sparse 5 GB registry", hive(), std::uintmax_t{5} << 30, kRegistryFileLimit,
       [&] {
         const Inventory inventory = runInventory(machine, workspace, "Bob");
         return inventory.messages.empty() ? std::string("<read>") : inventory.messages.front();
       }},
      {"a registry just over the limit", hive(), kRegistryFileLimit + 1, kRegistryFileLimit,
       [&] {
         const Inventory inventory = runInventory(machine, workspace, "Bob");
         return inventory.messages.empty() ? std::string("<read>") : inventory.messages.front();
       }},
      {"a 1 GB course list", host(workspace.playerCourseList("Amy")), std::uintmax_t{1} << 30, kTextFileLimit,
       [&] {
         auto list = readPlayerCourseList(machine, workspace, "Amy");
         return list ? std::string("<read>") : list.error().message;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path aside = folder.path() / "aside";
    fs::rename(c.file, aside);
    writeSparse(c.file, "WINE REGISTRY Version 2\n\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\A]\n",
                c.size);
    const std::string message = c.read();
    EXPECT_TRUE(contains(message, c.file.string())) << message;
    EXPECT_TRUE(contains(message, std::to_string(c.size) + " bytes")) << message;
    EXPECT_TRUE(contains(message, std::to_string(c.limit) + " bytes")) << message;
    fs::remove(c.file);
    fs::rename(aside, c.file);
  }
  EXPECT_EQ(keptLists(), before) << "a refused registry empties no list";

  // A course file's header is its first 1,200 bytes, however long the file.
  writeSparse(host("C:\\Golf\\dune.crs"), std::string(804, 'h') + "buildings", std::uintmax_t{2} << 30);
  const CourseRequirements course = loadCourseRequirements(machine, workspace, "Dune Links", {});
  EXPECT_TRUE(course.librariesRead);
  EXPECT_EQ(course.entries.size(), 1u);
}

// One key with 100,000 values exports them all, once each, in place: a name given again in a
// repeated block (in any case) takes the later value where it first stood.
TEST(ManyValues, AKeyOfAHundredThousandValuesExportsEachOnceInPlace) {
  constexpr int kValues = 100'000;
  std::string text =
      "WINE REGISTRY Version 2\n\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Big]\n"
      "\"Name\"=\"Big\"\n";
  for (int k = 0; k < kValues; ++k) text += "\"V" + std::to_string(k) + "\"=\"" + std::to_string(k) + "\"\n";
  text += "\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Big]\n\"v7\"=\"again\"\n\"Last\"=\"x\"\n";
  const auto exported = RegistryHive::parse(text).exportKey(kCoursesKey);
  ASSERT_TRUE(exported);
  const Lines lines = splitLines(*exported);
  // REGEDIT4, blank, Courses header, blank, Big header, Name, the values, Last, the final blank.
  ASSERT_EQ(lines.size(), 8u + kValues);
  EXPECT_EQ(lines[5], "\"Name\"=\"Big\"");
  EXPECT_EQ(lines[6], "\"V0\"=\"0\"");
  EXPECT_EQ(lines[13], "\"v7\"=\"again\"");
  EXPECT_EQ(lines[6 + kValues - 1], "\"V99999\"=\"99999\"");
  EXPECT_EQ(lines[6 + kValues], "\"Last\"=\"x\"");
}

// A registry file that is missing, empty or not a Wine registry is a failed read: said so, and
// the own list (the file friends receive) and the work lists stay. A real registry without the
// game's key is a machine without the game: the own list is emptied, as always.
TEST_F(PrefixFiles, ARegistryThatIsNoneIsAFailedReadThatKeepsTheLists) {
  const struct {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file
    const char* said;
  } cases[] = {
      {"missing", std::nullopt, "No such file"},
      {"empty", "", "is not a Wine registry"},
      {"binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0\0\n[Software]\n",
                   20),
       "is not a Wine registry"},
      {"with a byte-order mark", "\xef\xbb\xbfWINE REGISTRY Version 2\n\n[Software]\n", "is not a Wine registry"},
      {"with CR-only lines", "WINE REGISTRY Version 2\r\r[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0]\r",
       "is not a Wine registry"},
      {"another version", "WINE REGISTRY Version 1\n\n[Software]\n", "is not a Wine registry"},
  };
  const std::string real = test::fileContent(hive());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Snapshot before = keptLists();
    fs::remove(hive());
    if (c.bytes) std::ofstream(hive(), std::ios::binary) << *c.bytes;
    const Inventory inventory = runInventory(machine, workspace, "Bob");
    ASSERT_FALSE(inventory.messages.empty());
    EXPECT_TRUE(contains(inventory.messages.front(), hive().string())) << inventory.messages.front();
    EXPECT_TRUE(contains(inventory.messages.front(), c.said)) << inventory.messages.front();
    EXPECT_EQ(keptLists(), before);
    EXPECT_EQ(*readTextLines(host(workspace.playerCourseList("Bob"))), (Lines{"Dune Links", "Pebble Cove"}));
    EXPECT_EQ(inventory.storedLists.size(), 2u);
  }

  fs::remove(hive());
  std::ofstream(hive(), std::ios::binary) << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                                             "[Software\\\\Other] 1767225600\n\"a\"=\"b\"\n";
  const Inventory inventory = runInventory(machine, workspace, "Bob");
  EXPECT_TRUE(inventory.messages.empty());
  ASSERT_EQ(inventory.messagesOnceARun.size(), 1u);
  EXPECT_TRUE(contains(inventory.messagesOnceARun.front().text, "was not found"))
      << inventory.messagesOnceARun.front().text;
  // Without the game's keys no own list is written: the one of the last run with them stays.
  EXPECT_EQ(*readTextLines(host(workspace.playerCourseList("Bob"))), (Lines{"Dune Links", "Pebble Cove"}));
}

// Removing a file that is not there is no failure, whatever the folder. Temporaries left in the
// list folder (by a crash, or under an earlier version's names) stop no write and never show
// as players' lists.
TEST_F(PrefixFiles, MessagesNameWhatIsReallyWrong) {
  std::ofstream(folder.path() / "plain") << "a file";
  EXPECT_TRUE(removeFileIfPresent(folder.path() / "plain" / "Liblist.txt")) << "nothing there to remove";

  const fs::path own = host(workspace.playerCourseList("Bob"));
  fs::path earlierVersions = own;
  earlierVersions += ".fwxtmp";
  fs::create_directories(earlierVersions / "inside");
  const fs::path crashed = own.parent_path() / nextTemporaryName();
  std::ofstream(crashed, std::ios::binary) << "Dune Li";
  fs::resize_file(own, 0);
  const Inventory inventory = runInventory(machine, workspace, "Bob");
  EXPECT_TRUE(inventory.messages.empty()) << inventory.messages.front();
  EXPECT_EQ(test::fileContent(own), "Dune Links\r\nPebble Cove\r\n");
  EXPECT_EQ(inventory.storedLists.size(), 2u);
  for (const auto& entry : inventory.storedLists) {
    const std::string player = playerOfStoredListEntry(entry);
    EXPECT_TRUE(player == "Amy" || player == "Bob") << entry;
  }
  EXPECT_TRUE(fs::exists(earlierVersions / "inside")) << "a folder is never removed";
  EXPECT_EQ(test::fileContent(crashed), "Dune Li") << "another write's file is never touched";
  fs::remove_all(earlierVersions);
  fs::remove(crashed);

  // A read-only work folder: the exports cannot be written, but a file that is not there is
  // no failure to delete it.
  const fs::path work = host(workspace.workFolder);
  const fs::path aside = folder.path() / "work-aside";
  fs::rename(work, aside);
  test::SmallDisk disk(work, 1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  for (const auto& entry : fs::directory_iterator(aside)) fs::copy(entry.path(), work / entry.path().filename());
  ASSERT_TRUE(disk.makeReadOnly());
  const Inventory readOnly = runInventory(machine, workspace, "Bob");
  ASSERT_FALSE(readOnly.messages.empty());
  EXPECT_TRUE(contains(readOnly.messages.front(), "Cannot write")) << readOnly.messages.front();
  for (const auto& problem : readOnly.messages) {
    if (!problem.starts_with("Cannot delete \"")) continue;
    const std::string named = problem.substr(15, problem.find('"', 15) - 15);
    EXPECT_TRUE(fs::exists(named)) << problem;
  }
}

// With neither WINEPREFIX nor HOME the prefix is .wine in the account's home folder; a prefix
// is never taken relative to the folder the program was started in.
TEST(DefaultPrefix, WithoutHomeTheAccountsHomeFolderFromThePasswordDatabase) {
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  const fs::path expected = fs::path(account->pw_dir) / ".wine";
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    SCOPED_TRACE(home == nullptr ? "unset" : home);
    const fs::path prefix = WinePrefix::defaultLocation(nullptr, home);
    EXPECT_EQ(prefix, expected);
    EXPECT_TRUE(prefix.is_absolute());
  }
  EXPECT_EQ(WinePrefix::defaultLocation("", nullptr), expected);
  EXPECT_FALSE(WinePrefix(".wine").hostPath("C:\\Tarvesk PGA List\\")) << "a relative prefix maps nothing";
  EXPECT_FALSE(WinePrefix("").driveFolder('c'));
}

// List files whose names no entry can hold (not Windows-1252 text, a control character, two
// blanks in a row) are left out with one message each naming them; names the code page can hold
// stay, and their entries open them.
TEST_F(PrefixFiles, ListNamesNoEntryCanHoldAreLeftOutWithAMessage) {
  const fs::path lists = host(workspace.listFolder);
  const struct {
    const char* what;
    std::string hostName;
    const char* shown;  // in the message; nothing: listed
  } cases[] = {
      {"an emoji", "Bad\xf0\x9f\x98\x80Name.Course.List.csv", "Bad?Name.Course.List.csv"},
      {"invalid UTF-8", "Bad\xff\xfeName.Course.List.csv", "Bad??Name.Course.List.csv"},
      {"a tab", "Tab\tName.Course.List.csv", "Tab?Name.Course.List.csv"},
      {"a newline", "New\nLine.Course.List.csv", "New?Line.Course.List.csv"},
      {"two blanks", "Two  Blanks.Course.List.csv", "Two  Blanks.Course.List.csv"},
      {"Windows-1252 letters", "Caf\xc3\xa9 \xe2\x82\xac.Course.List.csv", nullptr},
  };
  for (const auto& c : cases) std::ofstream(lists / c.hostName) << "Dune Links\r\n";

  const Inventory inventory = runInventory(machine, workspace, "Bob");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.shown == nullptr) continue;
    EXPECT_EQ(std::count(inventory.messagesOnceARun.begin(), inventory.messagesOnceARun.end(),
                         Message{unusableListMessage(c.shown)}),
              1)
        << ::testing::PrintToString(inventory.messagesOnceARun.size());
  }
  EXPECT_EQ(inventory.messagesOnceARun.size(), 5u);
  EXPECT_TRUE(inventory.messages.empty());

  // Told once a run: the next run's messagesOnceARun are the same and not told again.
  ShownMessages toldThisRun;
  EXPECT_EQ(messagesToTell(inventory, toldThisRun).size(), 5u);
  EXPECT_TRUE(messagesToTell(runInventory(machine, workspace, "Bob"), toldThisRun).empty());
  std::vector<std::string> players;
  for (const auto& entry : inventory.storedLists) players.push_back(playerOfStoredListEntry(entry));
  EXPECT_EQ(players, (std::vector<std::string>{"Amy", "Bob", "Caf\xe9 \x80"}));
  for (const auto& player : players) {
    SCOPED_TRACE(player);
    EXPECT_TRUE(readPlayerCourseList(machine, workspace, player)) << "every entry opens its file";
  }
}

}  // namespace
}  // namespace fwx
