// Saving a file so that nothing is lost, on a full disk, in a folder the player may not write
// into and through links. POSIX only (a disk of its own, permission bits, links).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/TemporaryFileName.h"
#include "platform/files/TextFile.h"
#include "support/FileContent.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

// Makes every atomic write fail at one step for the life of the object.
class InjectedWriteFault {
 public:
  // The fault is set on construction and cleared with nullopt on destruction, so it lasts only for
  // the guard's scope; the write after the loop checks that it is gone.
  InjectedWriteFault(WriteStep step, std::errc error) { setWriteFaultForTesting(step, std::make_error_code(error)); }
  ~InjectedWriteFault() { setWriteFaultForTesting(std::nullopt); }
};

// Sorted so comparisons do not depend on directory order. std::sort compares bytes, so a name
// starting with '.' comes before names starting with an uppercase letter.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// For each step of the atomic write, both replacing an existing list and creating a new file must
// fail. The message must name the target and the system error, the old content must survive byte
// for byte, and the folder must hold only the list, with no temporary and no config.csv.
TEST(AtomicWrite, AFailureAtAnyStepKeepsThePreviousFileAndLeavesNoTemporary) {
  const struct {
    WriteStep step;
    std::errc error;
  } cases[] = {
      {WriteStep::Create, std::errc::permission_denied},
      {WriteStep::Write, std::errc::no_space_on_device},
      {WriteStep::Sync, std::errc::io_error},
      {WriteStep::Close, std::errc::no_space_on_device},
      {WriteStep::Replace, std::errc::read_only_file_system},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    // Each case gets a fresh folder, so a leftover from one case cannot pass or fail the next.
    test::TempFolder folder;
    const fs::path list = folder.path() / "Bob.Course.List.csv";
    const fs::path fresh = folder.path() / "config.csv";
    // Written before the guard exists, so this first write succeeds.
    ASSERT_TRUE(writeTextLines(list, {"Pebble Cove", "Dune Links"}));

    InjectedWriteFault fault(c.step, c.error);
    const Status replaced = writeTextLines(list, {"Harbour"});
    const Status created = writeTextLines(fresh, {"7"});

    ASSERT_FALSE(replaced);
    EXPECT_NE(replaced.error().message.find("Bob.Course.List.csv"), std::string::npos) << replaced.error();
    EXPECT_NE(replaced.error().message.find(std::make_error_code(c.error).message()), std::string::npos)
        << replaced.error();
    EXPECT_FALSE(created);
    EXPECT_EQ(test::fileContent(list), "Pebble Cove\r\nDune Links\r\n");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Bob.Course.List.csv"});
  }
  test::TempFolder folder;
  EXPECT_TRUE(writeTextLines(folder.path() / "after.csv", {"ok"})) << "the fault is gone with its guard";
}

// Whatever holds the name a write draws for its temporary (a leftover of a crash, a link to
// another player's list, a folder) stays as it was, and the write goes through another name.
TEST(AtomicWrite, ATakenTemporaryNameIsLeftAloneAndNeverWrittenThrough) {
  test::TempFolder folder;
  const fs::path mine = folder.path() / "Bob.Course.List.csv";
  const fs::path others = folder.path() / "Amy.Course.List.csv";
  ASSERT_TRUE(writeTextLines(others, {"Amy's course"}));
  const auto othersDate = fs::last_write_time(others);
  // Forced as the name drawn for the temporary; the write must find the name taken and use
  // another.
  const std::string takenName = ".fwxtaken0000000.fwxtmp";
  const fs::path taken = folder.path() / takenName;

  enum class Taker { Leftover, Link, Folder };
  for (const Taker taker : {Taker::Leftover, Taker::Link, Taker::Folder}) {
    SCOPED_TRACE(static_cast<int>(taker));
    // Clears whatever the previous case put at that name, whether a file, a link or a folder.
    fs::remove_all(taken);
    switch (taker) {
      case Taker::Leftover: std::ofstream(taken, std::ios::binary) << "half a li"; break;
      case Taker::Link: fs::create_symlink(others, taken); break;
      case Taker::Folder: fs::create_directories(taken / "inside"); break;
    }
    setTemporaryNamesForTesting({takenName});
    ASSERT_TRUE(writeTextLines(mine, {"Mine"}));
    EXPECT_EQ(test::fileContent(mine), "Mine\r\n");
    // The target must be a regular file, not the link that the taken name pointed through.
    EXPECT_FALSE(fs::is_symlink(mine));
    EXPECT_EQ(test::fileContent(others), "Amy's course\r\n");
    // Amy's list keeps both its content and its modification time, so the write did not touch it
    // through the link.
    EXPECT_EQ(fs::last_write_time(others), othersDate);
    switch (taker) {
      case Taker::Leftover: EXPECT_EQ(test::fileContent(taken), "half a li"); break;
      case Taker::Link:
        EXPECT_TRUE(fs::is_symlink(taken));
        EXPECT_EQ(fs::read_symlink(taken), others);
        break;
      case Taker::Folder: EXPECT_TRUE(fs::is_directory(taken / "inside")); break;
    }
    // Exactly three names remain, so the temporary that was used is gone. The taken name sorts
    // first because '.' comes before 'A'.
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{takenName, "Amy.Course.List.csv", "Bob.Course.List.csv"}));
  }
  setTemporaryNamesForTesting({});
}

// The names of the temporaries: short whatever the target's name, new for every write, and
// recognisable as temporaries (hidden, never ending in ".csv").
TEST(AtomicWrite, TemporaryNamesAreShortNewEachTimeAndNeverAList) {
  // All 20,000 draws must be distinct and 23 bytes long, start with ".fwx", and contain no path
  // separator, no character Windows forbids in file names and no uppercase letter.
  std::set<std::string> seen;
  for (int draw = 0; draw < 20'000; ++draw) {
    const std::string name = nextTemporaryName();
    ASSERT_EQ(name.size(), 23u) << name;
    ASSERT_EQ(name.rfind(".fwx", 0), 0u) << name;
    ASSERT_TRUE(isTemporaryFileName(name)) << name;
    ASSERT_EQ(name.find_first_of("/\\:*?\"<>|ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << name;
    seen.insert(name);
  }
  EXPECT_EQ(seen.size(), 20'000u);
  // A list name, a name without the leading dot, and a hidden name ending in ".csv" are none of
  // them temporaries.
  for (const char* name : {"Bob.Course.List.csv", "config.csv", "fwxtmp", ".fwxtmp.csv"}) {
    EXPECT_FALSE(isTemporaryFileName(name)) << name;
  }
}

// Every save goes through the one writer: a target named with every byte the system allows
// (255 on Linux), the longest list name a received file can bring, is written like any other.
TEST(AtomicWrite, ATargetOfTheLongestNameTheSystemAllowsIsWritten) {
  for (const std::size_t nameBytes :
       {std::size_t{200}, std::size_t{248}, std::size_t{249}, std::size_t{250}, std::size_t{255}}) {
    SCOPED_TRACE(nameBytes);
    test::TempFolder folder;
    // The name is nameBytes - 4 letters plus ".csv", so its length is exactly nameBytes: 255 gives
    // 251 'n' and the extension, while the temporary name stays at 23 bytes.
    const std::string name = std::string(nameBytes - 4, 'n') + ".csv";
    const fs::path file = folder.path() / name;
    // The first write creates the file and the second replaces it, so both paths through the
    // writer run at each length.
    for (const char* content : {"first", "second"}) {
      const Status written = writeTextLines(file, {content});
      ASSERT_TRUE(written) << written.error();
      EXPECT_EQ(test::fileContent(file), std::string(content) + "\r\n");
    }
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{name});
  }
}

TEST(AtomicWrite, AFullDiskKeepsThePreviousFileWhole) {
  test::TempFolder folder;
  const fs::path listFolder = folder.path() / "Tarvesk PGA List";
  // A 64 KiB file system is mounted at the list folder; where mounting is not allowed, the test is
  // skipped rather than failed.
  test::SmallDisk disk(listFolder, 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  const fs::path list = listFolder / "Bob.Course.List.csv";
  ASSERT_TRUE(writeTextLines(list, {"Pebble Cove", "Dune Links"}));
  // Fills the small disk with a file named filler, which is why that name is expected beside the
  // list.
  test::fillDisk(listFolder);

  // 600 lines of 49 characters plus CRLF come to 30,600 bytes. That is too much for the full disk,
  // but the test expects it to fit once the filler is removed.
  const Lines longer(600, "A course with a long name, Links and Country Club");
  const Status written = writeTextLines(list, longer);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().message.find(std::make_error_code(std::errc::no_space_on_device).message()),
            std::string::npos)
      << written.error();
  EXPECT_EQ(test::fileContent(list), "Pebble Cove\r\nDune Links\r\n");
  EXPECT_EQ(namesIn(listFolder), (std::vector<std::string>{"Bob.Course.List.csv", "filler"}));

  fs::remove(listFolder / "filler");
  ASSERT_TRUE(writeTextLines(list, longer));
  const auto back = readTextLines(list);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, longer);
}

// Only the folder loses its write bits, and the list file keeps its own. The write must still fail
// with permission denied, so replacing the list takes more than writing into the existing file.
TEST(AtomicWrite, AFolderThePlayerMayNotWriteIntoKeepsThePreviousFileWhole) {
  test::TempFolder folder;
  const fs::path listFolder = folder.path() / "Tarvesk PGA List";
  fs::create_directory(listFolder);
  const fs::path list = listFolder / "Bob.Course.List.csv";
  ASSERT_TRUE(writeTextLines(list, {"Pebble Cove", "Dune Links"}));
  fs::permissions(listFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);

  const Status written = writeTextLines(list, {"Amber Ridge"});
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().message.find(std::make_error_code(std::errc::permission_denied).message()),
            std::string::npos)
      << written.error();
  EXPECT_EQ(test::fileContent(list), "Pebble Cove\r\nDune Links\r\n");
  EXPECT_EQ(namesIn(listFolder), std::vector<std::string>{"Bob.Course.List.csv"});
}

// readFirstLine reads up to the first CR or LF, with a limit of 16 bytes. An empty file or a
// leading newline gives an empty line, a NUL byte is kept, and 16 bytes with no line end are
// accepted while 17 are refused. Bytes after the line end do not count towards the limit.
TEST(FirstLine, ReadsNoFurtherThanTheFirstLine) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "ident.sig";
  const struct {
    std::string bytes;
    std::optional<std::string> line;  // nothing: an error
  } cases[] = {
      {"", ""},
      {"Bob", "Bob"},
      {"Bob\r\nrest", "Bob"},
      {"Bob\rrest", "Bob"},
      {"\nBob", ""},
      {std::string("B\0b\n", 4), std::string("B\0b", 3)},
      {std::string(16, 'x'), std::string(16, 'x')},
      {std::string(17, 'x'), std::nullopt},
      {std::string(16, 'x') + "\n" + std::string(100, 'y'), std::string(16, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 20));
    // Each case overwrites the same file.
    ASSERT_TRUE(writeFileAtomically(file, c.bytes));
    const auto line = readFirstLine(file, 16);
    ASSERT_EQ(line.has_value(), c.line.has_value()) << (line ? *line : line.error().message);
    if (c.line) {
      EXPECT_EQ(*line, *c.line);
    }
  }
  // A missing file and a folder are both failures.
  EXPECT_FALSE(readFirstLine(folder.path() / "missing", 16));
  EXPECT_FALSE(readFirstLine(folder.path(), 16));
}

}  // namespace
}  // namespace fwx
