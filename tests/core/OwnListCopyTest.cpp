/*
 * Checks reading a player's own course list from the prefix's list folder and saving those bytes
 * elsewhere. readOwnCourseList gives the bytes or an error. saveCourseListCopy writes them to a
 * chosen path or returns a Status whose message starts with the words the player sees.
 */
#include "exchange/OwnListCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture/PrefixBuilder.h"
#include "platform/WineMachine.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

// The own course list saved elsewhere: its bytes, whole, or a message the player can act on.
namespace fwx {
namespace {
namespace fs = std::filesystem;

TEST(OwnListCopy, TheCopyHoldsTheOwnListsBytes) {
  test::TempFolder folder;
  fixture::PrefixBuilder builder(folder.path() / "prefix");
  builder.setIdentity("Bob");
  // The bytes include a non-ASCII byte, CRLF line ends and an empty line, so the saved copy must
  // match byte for byte with no text conversion.
  builder.addListFolderFile("Bob.Course.List.csv", "Caf\xe9 Links\r\n\r\nDune Links\r\n");
  builder.write();
  WineMachine machine{WinePrefix(folder.path() / "prefix")};

  auto bytes = readOwnCourseList(machine, Workspace{}, "Bob");
  ASSERT_TRUE(bytes) << bytes.error();
  EXPECT_EQ(courseListFileName("Bob"), "Bob.Course.List.csv");
  const fs::path target = folder.path() / "Documents" / "Bob.Course.List.csv";
  fs::create_directories(target.parent_path());
  // An existing longer file at the target shows that saving replaces it whole: no tail of the old
  // copy may remain.
  std::ofstream(target) << "an older copy, longer than the list";
  ASSERT_TRUE(saveCourseListCopy(target, *bytes));
  EXPECT_EQ(test::fileContent(target), "Caf\xe9 Links\r\n\r\nDune Links\r\n");

  // A folder that is not there: a message, nothing written.
  const Status failed = saveCourseListCopy(folder.path() / "nowhere" / "Bob.Course.List.csv", *bytes);
  ASSERT_FALSE(failed);
  // rfind with position 0 matches only at the start, so this checks that the message begins with
  // this sentence.
  EXPECT_EQ(failed.error().message.rfind("Your course list cannot be saved there.\r\n", 0), 0u) << failed.error();
  EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
}

TEST(OwnListCopy, AMissingOwnListIsToldWithWhatBringsItBack) {
  test::TempFolder folder;
  fixture::PrefixBuilder builder(folder.path() / "prefix");
  builder.setIdentity("Bob");
  builder.write();
  WineMachine machine{WinePrefix(folder.path() / "prefix")};
  // The list folder exists but Bob's file does not, so the error is about the missing file and not
  // the folder.
  fs::create_directories(folder.path() / "prefix" / "drive_c" / "Tarvesk PGA List");

  auto bytes = readOwnCourseList(machine, Workspace{}, "Bob");
  ASSERT_FALSE(bytes);
  // The message gives the Windows path the player knows and names RESET as the way to write the
  // list again.
  EXPECT_EQ(bytes.error().message,
            "Your course list C:\\Tarvesk PGA List\\Bob.Course.List.csv is not there, so there is nothing to save. "
            "RESET writes it again from your installed courses.");
}

}  // namespace
}  // namespace fwx
