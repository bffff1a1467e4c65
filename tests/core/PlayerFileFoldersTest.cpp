/*
 * Checks that playerFileFolders turns the workspace's Windows program and list folders into host
 * paths inside the prefix. Each result is an expected value holding either a path or a Failure,
 * and the two folders are resolved independently. A folder on a drive the prefix does not link
 * gives FailureKind::NoPlace.
 */
#include "session/PlayerFileFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixture/PrefixBuilder.h"
#include "platform/WineMachine.h"
#include "platform/WinePrefix.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;

TEST(PlayerFileFolders, AreThePrefixsProgramAndListFoldersUnderDriveC) {
  test::TempFolder folder;
  const fs::path root = folder.path() / "prefix";
  fixture::PrefixBuilder builder(root);
  builder.setIdentity("Wex");
  builder.write();
  const WineMachine machine{WinePrefix(root)};

  // A default Workspace gives the installed program folder and the usual list folder on drive C.
  const PlayerFileFolders folders = playerFileFolders(machine, Workspace{});
  // Where a file manager finds them: drive C's link followed, no separator at the end.
  const fs::path driveC = fs::canonical(root) / "drive_c";
  // The streamed error shows why the folder could not be resolved when the assertion fails.
  ASSERT_TRUE(folders.programFolder.has_value()) << folders.programFolder.error();
  EXPECT_EQ(*folders.programFolder, driveC / "Program Files" / "Tarvesk's Fairwaydex");
  ASSERT_TRUE(folders.listFolder.has_value()) << folders.listFolder.error();
  EXPECT_EQ(*folders.listFolder, driveC / "Tarvesk PGA List");

  // Folders moved elsewhere in the workspace are followed.
  Workspace moved;
  // The trailing backslashes on these Windows paths must not show up as a trailing separator in
  // the host paths.
  moved.programFolder = "C:\\Players\\Wex\\";
  moved.listFolder = "C:\\Lists\\";
  const PlayerFileFolders elsewhere = playerFileFolders(machine, moved);
  ASSERT_TRUE(elsewhere.programFolder.has_value());
  EXPECT_EQ(*elsewhere.programFolder, driveC / "Players" / "Wex");
  ASSERT_TRUE(elsewhere.listFolder.has_value());
  EXPECT_EQ(*elsewhere.listFolder, driveC / "Lists");
}

TEST(PlayerFileFolders, AFolderWithNoPlaceOnTheMachineSaysSo) {
  test::TempFolder folder;
  const fs::path root = folder.path() / "prefix";
  fixture::PrefixBuilder builder(root);
  builder.write();
  const WineMachine machine{WinePrefix(root)};
  Workspace onDriveQ;
  // No drive Q is set up in this prefix, so this folder has no host path.
  onDriveQ.listFolder = "Q:\\Lists\\";
  const PlayerFileFolders folders = playerFileFolders(machine, onDriveQ);
  // The program folder still resolves: one folder's failure does not spoil the other.
  EXPECT_TRUE(folders.programFolder.has_value());
  ASSERT_FALSE(folders.listFolder.has_value());
  EXPECT_EQ(folders.listFolder.error().kind, FailureKind::NoPlace);
  // The message quotes the Windows path as written, trailing backslash included, so the player can
  // recognise it.
  EXPECT_NE(folders.listFolder.error().message.find("Q:\\Lists\\"), std::string::npos);
}

}  // namespace
}  // namespace fwx
