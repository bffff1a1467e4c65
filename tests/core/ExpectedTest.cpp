/*
 * Checks the Expected result type and the Failure it carries. A failure passes from one Expected
 * to another with its kind, message and detail intact, reading the value of a failure throws
 * BadExpectedAccess holding that failure, and a Failure prints its kind, message and detail. The
 * other tests check that the file readers, the atomic writer, the settings reader and the registry
 * export each report a FailureKind a caller can test, and that an absent file or key is a
 * successful answer. Two FakeMachine subclasses make the registry read fail, or make paths stop
 * resolving after an export.
 */
#include "platform/Expected.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/files/FileContent.h"
#include "platform/files/TextFile.h"
#include "platform/registry/KeyExportFile.h"
#include "support/FakeMachine.h"
#include "support/TempFolder.h"
#include "usersettings/ProgramSettingsFile.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;

// Forwards a failure by rebuilding it from read.error(), which is how a caller changes the value
// type; on success it appends "!", so "ok" becomes "ok!".
Expected<std::string> passedOn(const Expected<std::string>& read) {
  if (!read) return failure(read.error());
  return *read + "!";
}

TEST(Expected, AFailurePassedOnKeepsItsKindMessageAndDetail) {
  const Expected<std::string> read = failure(FailureKind::TooLarge, "Cannot read \"a\"", "4 GB");
  const Expected<std::string> passed = passedOn(read);
  ASSERT_FALSE(passed);
  EXPECT_EQ(passed.error(), (Failure{FailureKind::TooLarge, "Cannot read \"a\"", "4 GB"}));
  EXPECT_EQ(passedOn(std::string("ok")).value(), "ok!");
}

TEST(Expected, TheValueOfAFailureIsNeverReadByAccident) {
  // With only a kind and a message the detail is empty, as the caught failure shows.
  const Expected<std::string> read = failure(FailureKind::Missing, "gone");
  EXPECT_THROW((void)read.value(), BadExpectedAccess);
  try {
    (void)read.value();
  } catch (const BadExpectedAccess& refused) {
    EXPECT_EQ(refused.error(), (Failure{FailureKind::Missing, "gone", ""}));
  }
}

TEST(Expected, AFailurePrintsItsKindMessageAndDetail) {
  std::ostringstream out;
  // The printed form is the kind's name, a colon, the message, and then the detail in brackets.
  out << Failure{FailureKind::NoPlace, "The path Q:\\x has no place", "no drive Q"};
  EXPECT_EQ(out.str(), "NoPlace: The path Q:\\x has no place (no drive Q)");
}

// The readers say what kind of failure it was, so a caller can act on it without reading words.
TEST(Expected, FileReadsAndWritesSayWhatKindOfFailureItWas) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "list.csv";
  // "Harbour\r\n" is 9 bytes, so a limit of 3 with BeyondLimit::Fail is exceeded, while
  // BeyondLimit::Stop returns the first 3 bytes.
  ASSERT_TRUE(writeFileAtomically(file, "Harbour\r\n"));
  const struct {
    const char* name;
    Expected<std::string> read;
    FailureKind kind;
  } cases[] = {
      {"missing", readRegularFile(folder.path() / "none.csv", kTextFileLimit, BeyondLimit::Fail), FailureKind::Missing},
      {"a folder", readRegularFile(folder.path(), kTextFileLimit, BeyondLimit::Fail), FailureKind::NotRegular},
      {"over the limit", readRegularFile(file, 3, BeyondLimit::Fail), FailureKind::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.read);
    EXPECT_EQ(c.read.error().kind, c.kind) << c.read.error();
  }
  // The parent folder does not exist, so nothing can be created there and the write reports
  // Unwritable.
  const Status written = writeFileAtomically(folder.path() / "no folder" / "list.csv", "x");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, FailureKind::Unwritable) << written.error();
  // Reading only a file's start, a longer file is what is wanted: no failure.
  EXPECT_EQ(readRegularFile(file, 3, BeyondLimit::Stop).value(), "Har");
}

TEST(Expected, AMissingSettingsFileIsNoFailureAndAFolderInItsPlaceIs) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "fairwaydex.conf";
  // An absent file gives a success holding an empty optional; only a folder at that path is a
  // failure.
  const auto none = readSettingsFile(file);
  ASSERT_TRUE(none) << none.error();
  EXPECT_EQ(*none, std::nullopt);
  fs::create_directory(file);
  const auto refused = readSettingsFile(file);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, FailureKind::NotRegular) << refused.error();
}

// A key that is not there is an answer, not a failure: a test of the answer cannot mistake one
// for the other.
TEST(Expected, AnAbsentKeyIsASuccessfulExportThatSaysAbsent) {
  test::TempFolder folder;
  test::FakeMachine machine(folder.path());
  // Only the Here key has export text, so Gone is absent.
  machine.exports["HKEY_LOCAL_MACHINE\\SOFTWARE\\Here"] = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Here]\r\n";
  const auto absent = exportRegistryKey(machine, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Gone", "C:\\gone.txt");
  ASSERT_TRUE(absent) << absent.error();
  EXPECT_EQ(*absent, KeyPresence::Absent);
  const auto present = exportKeyLines(machine, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Here", "C:\\here.txt");
  ASSERT_TRUE(present) << present.error();
  EXPECT_EQ(present->presence, KeyPresence::Present);
  EXPECT_EQ(present->lines.back(), "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Here]");
}

// A machine whose registry cannot be read.
class UnreadableRegistry : public test::FakeMachine {
 public:
  using FakeMachine::FakeMachine;
  // Every export fails as Unreadable; exportKeyLines is expected to turn this into NotExported
  // while keeping the message.
  Expected<std::optional<std::string>> registryKeyExport(std::string_view) override {
    return failure(FailureKind::Unreadable, "Cannot read \"system.reg\": Permission denied");
  }
};

// A machine whose drive goes away right after the export is written: the export cannot be
// read back.
class DriveLostAfterExport : public test::FakeMachine {
 public:
  using FakeMachine::FakeMachine;
  // After the export, the first lookup still resolves and every later one returns nothing. The
  // counter is mutable because hostPath is const.
  std::optional<fs::path> hostPath(std::string_view windowsPath) const override {
    if (exported_ && ++pathsAfterExport_ > 1) return std::nullopt;
    return FakeMachine::hostPath(windowsPath);
  }
  Expected<std::optional<std::string>> registryKeyExport(std::string_view key) override {
    exported_ = true;
    return FakeMachine::registryKeyExport(key);
  }

 private:
  bool exported_ = false;
  mutable int pathsAfterExport_ = 0;
};

// The inventory tells "cannot be exported" from "cannot be read" by the kind alone.
TEST(Expected, AnExportThatFailsIsNotExportedAndOneThatCannotBeReadBackKeepsTheReadsKind) {
  test::TempFolder folder;
  UnreadableRegistry unreadable(folder.path());
  const auto notExported = exportKeyLines(unreadable, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Here", "C:\\here.txt");
  ASSERT_FALSE(notExported);
  EXPECT_EQ(notExported.error(),
            (Failure{FailureKind::NotExported, "Cannot read \"system.reg\": Permission denied", ""}));

  DriveLostAfterExport lost(folder.path());
  const auto unread = exportKeyLines(lost, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Here", "C:\\here.txt");
  ASSERT_FALSE(unread);
  // The export file exists, so the failure comes from reading it back. It carries NoPlace, the
  // kind for a path that does not resolve, not NotExported.
  EXPECT_EQ(unread.error().kind, FailureKind::NoPlace) << unread.error();
  EXPECT_TRUE(fs::exists(folder.path() / "here.txt")) << "the export itself was written";
}

}  // namespace
}  // namespace fwx
