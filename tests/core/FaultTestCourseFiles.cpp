/*
 * Builds a prefix where the course Dune Links needs the library Harbour Walls, stored in
 * harbour.clb. It runs startup and an inventory for Bob, then breaks a file on the host and checks
 * what loadCourseRequirements reports. A library file turned into a folder is listed as a missing
 * entry, with one message naming its Windows path. A course file that is removed or turned into a
 * folder gives no entries, librariesRead false, and one message naming the course.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "courses/CourseRequirements.h"
#include "courses/LibraryClassifier.h"
#include "fixture/PrefixBuilder.h"
#include "inventory/Inventory.h"
#include "platform/WineMachine.h"
#include "startup/Startup.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

// A course needing one library with a file, inventoried; then a file is taken away or a
// folder is put in its place before the course window loads.
class CourseFileFault : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(folder.path() / "prefix");
    fixture::Library library;
    library.name = "Harbour Walls";
    library.filename = "C:\\Golf\\harbour.clb";
    builder.addLibrary(library);
    builder.addCourse({"Dune Links", "C:\\Golf\\dune.crs", "", fixture::libraryRegion({"Harbour Walls"})});
    builder.write();
    ASSERT_TRUE(runStartup(machine, workspace));
    // The libraries the inventory found are what each course's needs are checked against.
    installed = runInventory(machine, workspace, "Bob").libraries;
  }
  // Gives the host path of a file inside the prefix.
  fs::path host(const std::string& windowsPath) { return *machine.hostPath(windowsPath); }
  static void replaceByFolder(const fs::path& file) {
    fs::remove(file);
    // A child entry makes this a folder that is not empty.
    fs::create_directories(file / "inside");
  }

  test::TempFolder folder;
  WineMachine machine{WinePrefix(folder.path() / "prefix")};
  Workspace workspace;
  Lines installed;
};

TEST_F(CourseFileFault, ALibraryFileThatIsAFolderIsListedAsMissingWithAMessage) {
  replaceByFolder(host("C:\\Golf\\harbour.clb"));
  const CourseRequirements course = loadCourseRequirements(machine, workspace, "Dune Links", installed);
  EXPECT_EQ(course.entries, Lines{missingEntry("Harbour Walls")});
  EXPECT_EQ(course.missingCount, 1u);
  ASSERT_EQ(course.messages.size(), 1u);
  EXPECT_NE(course.messages[0].text.find("C:\\Golf\\harbour.clb"), std::string::npos) << course.messages[0].text;
}

TEST_F(CourseFileFault, ACourseFileGoneOrAFolderListsNothingAndSaysWhy) {
  for (bool folderInstead : {false, true}) {
    SCOPED_TRACE(folderInstead ? "a folder" : "gone");
    const fs::path file = host("C:\\Golf\\dune.crs");
    // On the second pass the file is already gone, and remove_all accepts that.
    fs::remove_all(file);
    if (folderInstead) replaceByFolder(file);
    const CourseRequirements course = loadCourseRequirements(machine, workspace, "Dune Links", installed);
    EXPECT_TRUE(course.entries.empty());
    EXPECT_FALSE(course.librariesRead);
    ASSERT_EQ(course.messages.size(), 1u);
    EXPECT_NE(course.messages[0].text.find("Dune Links"), std::string::npos) << course.messages[0].text;
  }
}

}  // namespace
}  // namespace fwx
