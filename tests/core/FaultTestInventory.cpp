/*
 * Builds a prefix with two courses, one library, Amy's list, Carl's list with LF line ends and the
 * identity Bob. It runs startup and a clean inventory, then breaks the registry hive or a folder
 * and runs the inventory again. Each test checks that the failure is reported by name and that the
 * lists already on disk stay as they were. replaceFolderByFile and putBack share movedAside and
 * one fixed aside path, so only one folder can be moved at a time, and TearDown puts it back if a
 * check ends the test early.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixture/PrefixBuilder.h"
#include "inventory/Inventory.h"
#include "platform/WineMachine.h"
#include "platform/files/TextFile.h"
#include "startup/Startup.h"
#include "support/FileContent.h"
#include "support/FileSnapshot.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

using test::Snapshot;
using test::snapshot;

// A prefix with a game and other players' lists, inventoried once; then something breaks
// and the inventory runs again, as RESET does.
class InventoryFault : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(folder.path() / "prefix");
    builder.addCourse({"Dune Links", "C:\\Golf\\dune.crs", "", fixture::libraryRegion({"buildings"})});
    builder.addCourse({"Pebble Cove", "C:\\Golf\\pebble.crs", "", fixture::libraryRegion({"buildings"})});
    fixture::Library harbour;
    harbour.name = "Harbour Walls";
    harbour.filename = "C:\\Golf\\harbour.clb";
    builder.addLibrary(harbour);
    builder.addPlayerList({"Amy", {"Dune Links", "Zulu"}});
    builder.addPlayerList({"Carl", {"Pebble Cove"}, fixture::LineEnd::Lf});
    builder.setIdentity("Bob");
    builder.write();
    ASSERT_TRUE(runStartup(machine, workspace));
    // The first inventory must report nothing, so any later message comes from the fault the test
    // sets up.
    ASSERT_TRUE(runInventory(machine, workspace, "Bob").messages.empty());
  }
  fs::path host(const std::string& windowsPath) { return *machine.hostPath(windowsPath); }
  // Moves a folder aside (it is put back afterwards) and leaves a plain file in its place.
  void replaceFolderByFile(const fs::path& folderPath) {
    fs::rename(folderPath, folder.path() / "aside");
    std::ofstream(folderPath) << "not a folder";
    movedAside = folderPath;
  }
  void putBack() {
    // Does nothing once the folder is back, so the call inside a test and the one in TearDown do
    // not clash.
    if (movedAside.empty()) return;
    fs::remove(movedAside);
    fs::rename(folder.path() / "aside", movedAside);
    movedAside.clear();
  }
  void TearDown() override { putBack(); }

  test::TempFolder folder;
  WineMachine machine{WinePrefix(folder.path() / "prefix")};
  Workspace workspace;
  fs::path movedAside;
};

TEST_F(InventoryFault, AnUnreadableRegistryKeepsTheOwnListAndTheWorkLists) {
  const fs::path hive = folder.path() / "prefix" / "system.reg";
  fs::remove(hive);
  // A folder where the hive file should be cannot be read as a file.
  fs::create_directory(hive);  // something made a folder of it
  const auto lists = [&] {
    Snapshot files = snapshot(host(workspace.listFolder));
    // merge gathers the list folder and the two work files into one snapshot, so a single
    // comparison covers them all.
    for (const char* name : {"L.List.csv", "Crs.working.csv"}) files.merge(snapshot(host(workspace.workFile(name))));
    return files;
  };
  const Snapshot before = lists();

  const Inventory inventory = runInventory(machine, workspace, "Bob");

  ASSERT_FALSE(inventory.messages.empty());
  EXPECT_NE(inventory.messages.front().find("system.reg"), std::string::npos) << inventory.messages.front();
  EXPECT_EQ(lists(), before) << "the own list, L.List.csv and Crs.working.csv stay as they were";
  EXPECT_EQ(*readTextLines(host(workspace.playerCourseList("Bob"))), (Lines{"Dune Links", "Pebble Cove"}));
  // Even with the registry unreadable, the inventory still reports three stored lists.
  EXPECT_EQ(inventory.storedLists.size(), 3u);
}

TEST_F(InventoryFault, AFolderThatIsAFileIsReportedAndOthersListsStayAsTheyWere) {
  const struct {
    const char* what;
    std::string folder;
    std::string expectedInMessage;
  } cases[] = {
      {"the work folder", workspace.workFolder, "work"},
      {"the list folder", workspace.listFolder, "Tarvesk PGA List"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The snapshot is taken before the fault, so it records the lists as the first inventory left
    // them.
    const fs::path listFolder = host(workspace.listFolder);
    const Snapshot lists = snapshot(listFolder);
    const fs::path target = host(c.folder);
    replaceFolderByFile(target);

    const Inventory inventory = runInventory(machine, workspace, "Bob");

    ASSERT_FALSE(inventory.messages.empty());
    EXPECT_NE(inventory.messages.front().find(c.expectedInMessage), std::string::npos) << inventory.messages.front();
    // The folder is put back before comparing, because in the list folder case the path stays a
    // plain file until then.
    putBack();
    EXPECT_EQ(snapshot(listFolder), lists) << "no list was written, half written or removed";
  }
}

}  // namespace
}  // namespace fwx
