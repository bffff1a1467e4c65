/*
 * A fixture writes a Wine prefix with one course and a work folder. The tests drive
 * exportRegistryKey through a WineMachine, which reads the prefix's system.reg and writes a
 * REGEDIT4 export to the host file that the Windows export path maps to. The tests check the
 * export's bytes for a present key and for an absent key. A missing, unreadable or unmappable file
 * must give an error that names it and must leave any earlier export untouched. One machine must
 * also notice a rewritten hive when either its size or its modification time changes.
 */
#include "platform/WineMachine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixture/PrefixBuilder.h"
#include "platform/files/TextFile.h"
#include "platform/registry/KeyExportFile.h"
#include "session/Workspace.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;

// A Windows path. It lands on the host at exportPath, below drive_c.
constexpr const char* kExportFile = "C:\\Program Files\\Tarvesk's Fairwaydex\\work\\C.crs.txt";

class WineMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(root());
    builder.addCourse({"Kestrel Ridge", "C:\\Golf3\\kestrel.crs", "", fixture::libraryRegion({"buildings"})});
    builder.setConfig(" 7 ");  // makes the work folder
    builder.write();
  }

  fs::path root() const { return folder_.path() / "prefix"; }
  fs::path exportPath() const {
    return root() / "drive_c" / "Program Files" / "Tarvesk's Fairwaydex" / "work" / "C.crs.txt";
  }
  // Reads back whatever the last export left at exportPath.
  std::string exported() const { return *readFileBytes(exportPath()); }

  // Replaces system.reg as wineserver does: a new file renamed over the old one.
  void replaceHive(const std::string& text, fs::file_time_type written) const {
    const fs::path temporary = root() / "system.reg.new";
    ASSERT_TRUE(writeFileAtomically(temporary, text));
    // The time is set on the temporary before the rename, so the tests choose the hive's
    // modification time as well as its size.
    fs::last_write_time(temporary, written);
    fs::rename(temporary, root() / "system.reg");
  }

  test::TempFolder folder_;
};

std::string coursesHive(const std::string& name) {
  // A minimal system.reg with one Courses subkey whose Name value is name. The file's size grows
  // with the length of name.
  return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n"
         "\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\C] 0\n\"Name\"=\"" +
         name + "\"\n";
}

TEST_F(WineMachineTest, WritesTheWholeExportBeforeReturning) {
  WineMachine machine{WinePrefix(root())};
  EXPECT_EQ(machine.description(), "the Wine prefix " + root().string());
  const auto found = exportRegistryKey(machine, kCoursesKey, kExportFile);
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, KeyPresence::Present);
  // The export uses CR LF line ends. The requested key comes first, then each subkey with its
  // values, and each key is followed by a blank line. Backslashes inside values are doubled.
  EXPECT_EQ(exported(),
            "REGEDIT4\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses]\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\Kestrel Ridge]\r\n"
            "\"Name\"=\"Kestrel Ridge\"\r\n"
            "\"Filename\"=\"C:\\\\Golf3\\\\kestrel.crs\"\r\n"
            "\r\n");
}

TEST_F(WineMachineTest, AMissingKeyGivesTheHeaderAlone) {
  WineMachine machine{WinePrefix(root())};
  auto found = exportRegistryKey(machine, kLibrariesKey, kExportFile);
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, KeyPresence::Absent);
  // An absent key is still a success: the export holds the header alone.
  EXPECT_EQ(exported(), "REGEDIT4\r\n\r\n");
}

// A registry that is gone says nothing about the game's keys: a failed read, not an empty game.
TEST_F(WineMachineTest, AMissingRegistryIsAnErrorNamingTheFile) {
  WineMachine machine{WinePrefix(root())};
  ASSERT_TRUE(exportRegistryKey(machine, kCoursesKey, kExportFile));
  fs::remove(root() / "system.reg");
  // A stale export is put in place so the test can see that the failed read leaves it untouched.
  ASSERT_TRUE(writeFileAtomically(exportPath(), "old export"));
  auto found = exportRegistryKey(machine, kCoursesKey, kExportFile);
  ASSERT_FALSE(found);
  EXPECT_NE(found.error().message.find((root() / "system.reg").string()), std::string::npos) << found.error();
  EXPECT_EQ(exported(), "old export");
}

TEST_F(WineMachineTest, AnUnreadableRegistryIsAnErrorNamingTheFile) {
  fs::remove(root() / "system.reg");
  // A folder standing where the file should be makes the read fail.
  fs::create_directory(root() / "system.reg");
  WineMachine machine{WinePrefix(root())};
  auto found = exportRegistryKey(machine, kCoursesKey, kExportFile);
  ASSERT_FALSE(found);
  EXPECT_NE(found.error().message.find((root() / "system.reg").string()), std::string::npos) << found.error();
  // When the read fails, no export file is created.
  EXPECT_FALSE(fs::exists(exportPath()));

#ifndef _WIN32
  // One nobody may read (Windows has no such permission).
  fs::remove(root() / "system.reg");
  ASSERT_TRUE(writeFileAtomically(root() / "system.reg", coursesHive("A")));
  fs::permissions(root() / "system.reg", fs::perms::none);
  found = exportRegistryKey(machine, kCoursesKey, kExportFile);
  ASSERT_FALSE(found);
  EXPECT_NE(found.error().message.find((root() / "system.reg").string()), std::string::npos) << found.error();
  // The message carries the system's error text as well as the file name.
  EXPECT_NE(found.error().message.find("Permission denied"), std::string::npos) << found.error();
  EXPECT_FALSE(fs::exists(exportPath()));
#endif
}

TEST_F(WineMachineTest, AnExportFileWithoutAPlaceIsAnError) {
  WineMachine machine{WinePrefix(root())};
  const auto found = exportRegistryKey(machine, kCoursesKey, "Q:\\work\\C.crs.txt");
  ASSERT_FALSE(found);
  // The error names the Windows path that could not be placed on the host.
  EXPECT_NE(found.error().message.find("Q:\\work\\C.crs.txt"), std::string::npos) << found.error();
}

TEST_F(WineMachineTest, ReadsTheRegistryAgainOnceWineHasRewrittenIt) {
  // The same machine makes all three exports, so each export must see the hive written just before
  // it.
  WineMachine machine{WinePrefix(root())};
  const auto start = fs::file_time_type::clock::now();
  replaceHive(coursesHive("First"), start);
  ASSERT_TRUE(exportRegistryKey(machine, kCoursesKey, kExportFile));
  EXPECT_NE(exported().find("\"Name\"=\"First\""), std::string::npos);

  // Same size, later time: a change all the same.
  replaceHive(coursesHive("Other"), start + std::chrono::seconds(30));
  ASSERT_TRUE(exportRegistryKey(machine, kCoursesKey, kExportFile));
  EXPECT_NE(exported().find("\"Name\"=\"Other\""), std::string::npos);

  // Same time, other size.
  replaceHive(coursesHive("Longer name"), start + std::chrono::seconds(30));
  ASSERT_TRUE(exportRegistryKey(machine, kCoursesKey, kExportFile));
  EXPECT_NE(exported().find("\"Name\"=\"Longer name\""), std::string::npos);
}

}  // namespace
}  // namespace fwx
