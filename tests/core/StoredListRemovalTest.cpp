/*
 * Each test builds a prefix whose identity is Bob and whose list folder holds three lists: Bob's
 * own, carl's and Zed's. entryOf reads the entries the way "Lists Stored" does and picks one by
 * its player through playerOfStoredListEntry. removeStoredList takes that entry string and the
 * player's name and returns a Status. The Status's error carries a FailureKind and a message for
 * the player. findStoredListFile resolves the same entry to the file behind it.
 */
#include "inventory/StoredListRemoval.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "fixture/PrefixBuilder.h"
#include "inventory/Inventory.h"
#include "inventory/StoredLists.h"
#include "platform/WineMachine.h"
#include "support/FileContent.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

// A stored list deleted from "Lists Stored": exactly the file its entry shows, never the own
// list, never a file that changed since the entry was read; a refusal gives the system's reason.
// POSIX only (a read-only small disk, permission bits).
namespace fwx {
namespace {
namespace fs = std::filesystem;

class StoredListRemovalTest : public ::testing::Test {
 protected:
  // carl's file is named in lower case, unlike the others, so the entry must lead to the file as
  // it is named on disk.
  void SetUp() override {
    fixture::PrefixBuilder builder(folder.path() / "prefix");
    builder.setIdentity("Bob");
    builder.addListFolderFile("Bob.Course.List.csv", "Dune Links\r\n");
    builder.addListFolderFile("carl.course.list.csv", "Old Carl\r\n");
    builder.addListFolderFile("Zed.Course.List.csv", "Amber Ridge\r\n");
    builder.write();
  }

  // This host path must be where PrefixBuilder puts the folder that the Windows path C:\Tarvesk
  // PGA List maps to.
  fs::path listFolder() const { return folder.path() / "prefix" / "drive_c" / "Tarvesk PGA List"; }
  // The entry "Lists Stored" shows for `player`.
  std::string entryOf(const std::string& player) {
    for (const auto& entry : readStoredLists(machine, workspace).entries) {
      if (playerOfStoredListEntry(entry) == player) return entry;
    }
    // ADD_FAILURE is used because gtest's ASSERT macros only work in functions returning void. The
    // empty entry lets the test go on and fail at its own checks.
    ADD_FAILURE() << "no entry for " << player;
    return {};
  }

  test::TempFolder folder;
  // The machine is declared after folder, so the prefix path belongs to a folder that already
  // exists.
  WineMachine machine{WinePrefix(folder.path() / "prefix")};
  Workspace workspace;
};

TEST_F(StoredListRemovalTest, DeletesTheFileTheEntryStandsForAndNothingElse) {
  const std::string carl = entryOf("carl");
  auto found = findStoredListFile(machine, workspace, carl);
  ASSERT_TRUE(found) << found.error();
  // The Windows path keeps the letter case of the file on disk.
  EXPECT_EQ(found->windowsPath, "C:\\Tarvesk PGA List\\carl.course.list.csv");

  ASSERT_TRUE(removeStoredList(machine, workspace, carl, "Bob"));
  EXPECT_FALSE(fs::exists(listFolder() / "carl.course.list.csv"));
  EXPECT_EQ(test::fileContent(listFolder() / "Zed.Course.List.csv"), "Amber Ridge\r\n");
  EXPECT_EQ(test::fileContent(listFolder() / "Bob.Course.List.csv"), "Dune Links\r\n");
  ASSERT_EQ(readStoredLists(machine, workspace).entries.size(), 2u);
}

TEST_F(StoredListRemovalTest, TheOwnListIsNeverDeletedInAnyLetterCase) {
  const std::string own = entryOf("Bob");
  // The own list is recognised whatever the letter case of the player's name. The message names
  // the list as the entry shows it, "Bob".
  for (const char* ownPlayer : {"Bob", "BOB", "bob"}) {
    SCOPED_TRACE(ownPlayer);
    EXPECT_TRUE(isOwnStoredList(own, ownPlayer));
    const Status refused = removeStoredList(machine, workspace, own, ownPlayer);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "The list Bob is your own course list: it is written again on every start and is not deleted.");
    EXPECT_EQ(test::fileContent(listFolder() / "Bob.Course.List.csv"), "Dune Links\r\n");
  }
  EXPECT_FALSE(isOwnStoredList(entryOf("Zed"), "Bob"));
  // An empty player name makes no entry the own list.
  EXPECT_FALSE(isOwnStoredList(own, ""));
}

TEST_F(StoredListRemovalTest, AnEntryOutOfDateDeletesNothing) {
  const std::string zed = entryOf("Zed");
  // The friend's list was received again meanwhile: another date, another list.
  const fs::path file = listFolder() / "Zed.Course.List.csv";
  // Both the content and the modification time change (48 hours later), so the entry read before
  // no longer matches the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "Amber Ridge\r\nCedar Hollow\r\n";
  fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(48));
  const Status refused = removeStoredList(machine, workspace, zed, "Bob");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, FailureKind::Missing);
  EXPECT_EQ(refused.error().message,
            "The list Zed is no longer in the list folder as shown (it was deleted or changed meanwhile), so "
            "nothing was deleted.");
  EXPECT_EQ(test::fileContent(file), "Amber Ridge\r\nCedar Hollow\r\n");
}

TEST_F(StoredListRemovalTest, ARefusalNamesTheFileAndTheSystemsReason) {
  // The list folder is moved aside and a 1 MiB (1 << 20 bytes) file system is mounted in its
  // place. The files are copied back with their modification times, so they look as they did when
  // the fixture wrote them.
  const fs::path aside = folder.path() / "lists-aside";
  fs::rename(listFolder(), aside);
  test::SmallDisk disk(listFolder(), 1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  for (const auto& entry : fs::directory_iterator(aside)) {
    fs::copy(entry.path(), listFolder() / entry.path().filename(), fs::copy_options::copy_symlinks);
    fs::last_write_time(listFolder() / entry.path().filename(), fs::last_write_time(entry.path()));
  }
  const std::string carl = entryOf("carl");
  // The disk is made read-only only after the entry is read, so the failure comes at the delete
  // itself.
  ASSERT_TRUE(disk.makeReadOnly());
  const Status refused = removeStoredList(machine, workspace, carl, "Bob");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, FailureKind::Unwritable);
  const std::string& message = refused.error().message;
  // rfind with position 0 checks that the message begins with this text. The text is the list's
  // name and its Windows path, then CR LF, with the system's reason after it.
  EXPECT_EQ(message.rfind("The list carl cannot be deleted: C:\\Tarvesk PGA List\\carl.course.list.csv\r\n", 0), 0u)
      << message;
  EXPECT_NE(message.find("Read-only file system"), std::string::npos) << message;
  EXPECT_TRUE(fs::exists(listFolder() / "carl.course.list.csv"));
}

TEST_F(StoredListRemovalTest, AListFolderThePlayerMayNotWriteIntoRefusesWithTheSystemsReason) {
  const std::string carl = entryOf("carl");
  // On POSIX, deleting a file needs write permission on the folder that holds it, so taking every
  // write bit off the folder is enough to block the delete.
  fs::permissions(listFolder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const Status refused = removeStoredList(machine, workspace, carl, "Bob");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, FailureKind::Unwritable);
  const std::string& message = refused.error().message;
  EXPECT_EQ(message.rfind("The list carl cannot be deleted: C:\\Tarvesk PGA List\\carl.course.list.csv\r\n", 0), 0u)
      << message;
  EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
  EXPECT_TRUE(fs::exists(listFolder() / "carl.course.list.csv"));
}

}  // namespace
}  // namespace fwx
