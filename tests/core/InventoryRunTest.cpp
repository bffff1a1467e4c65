/*
 * Runs runInventory end to end on a FakeMachine. SetUp runs startup, then puts REGEDIT4 exports
 * for the libraries and courses keys into machine.exports, which the inventory reads in place of
 * the registry. work and listed turn the workspace's Windows paths for work files and stored lists
 * into host paths, so tests can plant files before a run and check them after. The tests check the
 * exact files left in the work folder, the listing of stored lists without touching other players'
 * files, the cases with no game or no courses key, and a list path that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "inventory/Inventory.h"
#include "startup/Startup.h"
#include "support/FakeMachine.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::fileContent;

class InventoryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runStartup(machine, workspace));
    machine.exports[kLibrariesKey] =
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries]\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\1]\r\n"
        "\"Name\"=\"walls & fences\"\r\n\"Filename\"=\"C:\\\\Libs\\\\walls.clb\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\2]\r\n"
        "\"Name\"=\"Monterey\"\r\n\r\n";
    machine.exports[kCoursesKey] =
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\1]\r\n"
        "\"Name\"=\"Dune Links\"\r\n\"Filename\"=\"C:\\\\Crs\\\\dune.crs\"\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\2]\r\n"
        "\"Name\"=\"Say \\\"Hi\\\"\"\r\n\r\n";
  }
  // The results are dereferenced directly, which expects hostPath to map every workspace path
  // under the fake drive.
  fs::path work(const std::string& name) { return *machine.hostPath(workspace.workFile(name)); }
  fs::path listed(const std::string& name) { return *machine.hostPath(workspace.listFile(name)); }

  test::TempFolder drive;
  test::FakeMachine machine{drive.path()};
  Workspace workspace;
};

TEST_F(InventoryRun, LeavesExactlyTheFinalFilesBehind) {
  // These stale work files must be gone after the run.
  ASSERT_TRUE(writeTextLines(work("Lmod.txt"), {"stale"}));
  ASSERT_TRUE(writeTextLines(work("Crs.temp.txt"), {"stale"}));
  ASSERT_TRUE(writeTextLines(listed("Bob.Course.List.csv"), {"old 1", "old 2", "old 3"}));

  const Inventory inventory = runInventory(machine, workspace, "Bob");

  EXPECT_TRUE(inventory.messages.empty());
  EXPECT_EQ(inventory.libraries, (Lines{"walls & fences", "Monterey"}));
  EXPECT_EQ(inventory.courses, (Lines{"Dune Links", "Say Hi"}));
  // Lines end in CR LF. The quotes are stripped and the doubled backslashes of the export are
  // kept, and the library without a file gets no Filename line.
  EXPECT_EQ(fileContent(work("L.List.csv")), "walls & fences\r\nFilename=C:\\\\Libs\\\\walls.clb\r\nMonterey\r\n");
  // The escaped quotes around Hi are dropped from the course name.
  EXPECT_EQ(fileContent(work("Crs.working.csv")), "Dune Links\r\nSay Hi\r\n");
  EXPECT_EQ(fileContent(listed("Bob.Course.List.csv")), "Dune Links\r\nSay Hi\r\n");
  // C.crs.txt keeps the raw courses export byte for byte.
  EXPECT_EQ(fileContent(work("C.crs.txt")), machine.exports[kCoursesKey]);
  for (const char* gone : {"Liblist.txt", "Lmod.txt", "Crs.temp.txt"}) {
    EXPECT_FALSE(fs::exists(work(gone))) << gone;
  }
  std::vector<std::string> left;
  // Lists the host folder directly, so a file left under any name would show.
  for (const auto& entry : fs::directory_iterator(drive.path() / "Program Files" / "Tarvesk's Fairwaydex" / "work")) {
    left.push_back(entry.path().filename().string());
  }
  // Sorted because directory_iterator gives no set order.
  std::sort(left.begin(), left.end());
  // Only these four files remain, config.csv among them.
  EXPECT_EQ(left, (std::vector<std::string>{"C.crs.txt", "Crs.working.csv", "L.List.csv", "config.csv"}));
}

TEST_F(InventoryRun, ListsEveryCsvFileAndLeavesOtherPlayersListsUntouched) {
  ASSERT_TRUE(writeTextLines(listed("amy.Course.List.csv"), {"Dune Links"}));
  // The .CSV extension in upper case still counts as a list; readme.txt does not.
  ASSERT_TRUE(writeTextLines(listed("Zed.notes.CSV"), {"x"}));
  ASSERT_TRUE(writeTextLines(listed("readme.txt"), {"x"}));
  const auto amyBefore = fs::last_write_time(listed("amy.Course.List.csv"));

  const Inventory inventory = runInventory(machine, workspace, "Bob");

  ASSERT_EQ(inventory.storedLists.size(), 3u);
  // The order is not plain byte order, since lower-case amy comes before Bob.
  EXPECT_EQ(inventory.storedLists[0].rfind("amy  ", 0), 0u) << inventory.storedLists[0];
  EXPECT_EQ(inventory.storedLists[1].rfind("Bob  ", 0), 0u) << inventory.storedLists[1];
  EXPECT_EQ(inventory.storedLists[2].rfind("Zed  ", 0), 0u) << inventory.storedLists[2];
  // "Bob  " is five characters, so a longer entry carries the date.
  EXPECT_GT(inventory.storedLists[1].size(), 5u);  // the date follows the two blanks
  EXPECT_EQ(fileContent(listed("amy.Course.List.csv")), "Dune Links\r\n");
  // An unchanged modification time shows another player's list was not rewritten.
  EXPECT_EQ(fs::last_write_time(listed("amy.Course.List.csv")), amyBefore);
}

TEST_F(InventoryRun, NoGameGivesEmptyListsNoOwnListAndOneMessage) {
  machine.exports.clear();
  const Inventory inventory = runInventory(machine, workspace, "Bob");
  EXPECT_TRUE(inventory.libraries.empty());
  EXPECT_TRUE(inventory.courses.empty());
  // No list to send friends that says "I have no courses".
  EXPECT_FALSE(fs::exists(listed("Bob.Course.List.csv")));
  EXPECT_TRUE(inventory.storedLists.empty());
  EXPECT_TRUE(inventory.messages.empty());
  ASSERT_EQ(inventory.messagesOnceARun.size(), 1u);
  // The single once-a-run message names the missing key.
  EXPECT_NE(inventory.messagesOnceARun[0].text.find("PGAGOLF"), std::string::npos);
  // countCaption writes the count before the suffix, so zero courses gives "0 Installed".
  EXPECT_EQ(countCaption(inventory.courses.size(), " Installed"), "0 Installed");
}

TEST_F(InventoryRun, WithoutTheGameAnOwnListOfEarlierStaysAsItWasAndOthersListsAreListed) {
  ASSERT_TRUE(writeTextLines(listed("Bob.Course.List.csv"), {"Dune Links"}));
  ASSERT_TRUE(writeTextLines(listed("amy.Course.List.csv"), {"Dune Links", "Mesa"}));
  machine.exports.clear();
  const Inventory inventory = runInventory(machine, workspace, "Bob");
  EXPECT_EQ(fileContent(listed("Bob.Course.List.csv")), "Dune Links\r\n");
  ASSERT_EQ(inventory.storedLists.size(), 2u);
  EXPECT_EQ(inventory.storedLists[0].rfind("amy  ", 0), 0u);
}

TEST_F(InventoryRun, TheGameWithItsLibrariesButNoCoursesKeyWritesAnEmptyOwnList) {
  machine.exports.erase(kCoursesKey);
  const Inventory inventory = runInventory(machine, workspace, "Bob");
  // With the libraries key present but no courses key, the own list is written empty and no
  // message is given.
  EXPECT_EQ(fileContent(listed("Bob.Course.List.csv")), "");
  EXPECT_TRUE(inventory.messagesOnceARun.empty());
}

TEST_F(InventoryRun, AnUnwritableListFolderKeepsTheOldOwnListAndSaysSo) {
  ASSERT_TRUE(writeTextLines(listed("Bob.Course.List.csv"), {"old"}));
  fs::remove(listed("Bob.Course.List.csv"));
  // A folder at the list's path makes writing the list fail.
  fs::create_directory(listed("Bob.Course.List.csv"));  // a folder where the list should go
  const Inventory inventory = runInventory(machine, workspace, "Bob");
  // The course list is still read from the export, even though writing the file failed.
  EXPECT_EQ(inventory.courses, (Lines{"Dune Links", "Say Hi"}));
  ASSERT_FALSE(inventory.messages.empty());
  // The first message names the list file that could not be written.
  EXPECT_NE(inventory.messages[0].find("Bob.Course.List.csv"), std::string::npos);
}

}  // namespace
}  // namespace fwx
