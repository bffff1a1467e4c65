/*
 * Checks how choosePlayerFilesPlace picks where the player's name and work files live: beside the
 * program, or in a per-user profile folder. The marker file plus a writable program folder keeps
 * them beside the program. Otherwise the profile is used and created, and files left beside the
 * program are copied there once. A message appears only on the start that copied files or fell
 * back because the folder could not be written. Workspace::withProgramFolder then derives the
 * identity, work and config paths from the chosen folder.
 */
#include "session/PlayerFilesPlace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "session/Workspace.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;

// Binary mode keeps the CRLF line ends exactly, so fileContent comparisons see the same bytes that
// were written.
void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Gives false when there is no message at all, so a missing message never counts as containing the
// text.
bool has(const std::optional<Message>& message, const std::string& part) {
  return message && message->text.find(part) != std::string::npos;
}

class PlayerFilesPlaceTest : public testing::Test {
 protected:
  // The profile folder is not created here, so each test can see whether choosePlayerFilesPlace
  // creates it.
  void SetUp() override {
    program = folder_.path() / "Fairwaydex";
    profile = folder_.path() / "Local" / "Tarvesk's Fairwaydex";
    fs::create_directories(program);
  }
  // The marker is a file named kKeepFilesHereMarker in the program folder.
  void markPortable() { writeFile(program / std::string(kKeepFilesHereMarker), "keep my files here\r\n"); }
  // The files an earlier run kept beside the program: the name file, plus the config and a list in
  // the work subfolder.
  void leaveEarlierFiles() {
    writeFile(program / "ident.sig", "Wex\r\n");
    writeFile(program / "work" / "config.csv", "12\r\n");
    writeFile(program / "work" / "L.List.csv", "Trees\r\n");
  }

  test::TempFolder folder_;
  fs::path program;
  fs::path profile;
};

TEST_F(PlayerFilesPlaceTest, APortableProgramThatMayWriteItsFolderKeepsTheFilesBesideIt) {
  markPortable();
  leaveEarlierFiles();
  const PlayerFilesPlace place = choosePlayerFilesPlace(program, profile);
  EXPECT_EQ(place.folder, program);
  // Staying beside the program is the expected case, so nothing is told and no profile is made.
  EXPECT_FALSE(place.message);
  EXPECT_FALSE(fs::exists(profile));
}

TEST_F(PlayerFilesPlaceTest, WithoutTheMarkerTheProfileHoldsThemFromTheStartWithoutAMessage) {
  const PlayerFilesPlace place = choosePlayerFilesPlace(program, profile);
  EXPECT_EQ(place.folder, profile);
  // The profile is created even when there is nothing to copy into it.
  EXPECT_TRUE(fs::is_directory(profile));
  EXPECT_FALSE(place.message);
}

TEST_F(PlayerFilesPlaceTest, FilesAnEarlierVersionLeftBesideTheProgramAreCopiedOnceAndTold) {
  leaveEarlierFiles();
  const PlayerFilesPlace place = choosePlayerFilesPlace(program, profile);
  EXPECT_EQ(place.folder, profile);
  EXPECT_EQ(test::fileContent(profile / "ident.sig"), "Wex\r\n");
  EXPECT_EQ(test::fileContent(profile / "work" / "config.csv"), "12\r\n");
  EXPECT_EQ(test::fileContent(profile / "work" / "L.List.csv"), "Trees\r\n");
  // Nothing lost: the originals stay as they were.
  EXPECT_EQ(test::fileContent(program / "ident.sig"), "Wex\r\n");
  EXPECT_EQ(test::fileContent(program / "work" / "config.csv"), "12\r\n");
  // Both folders appear in their Windows form with a trailing backslash, as the player would type
  // them.
  EXPECT_TRUE(has(place.message, "copied there from " + windowsTextOf(program) + "\\"));
  EXPECT_TRUE(has(place.message, "kept in " + windowsTextOf(profile) + "\\ on this computer"));

  // Told once: the next start finds the name in the profile and copies nothing over it.
  writeFile(program / "ident.sig", "Amy\r\n");
  const PlayerFilesPlace again = choosePlayerFilesPlace(program, profile);
  EXPECT_EQ(again.folder, profile);
  EXPECT_FALSE(again.message);
  EXPECT_EQ(test::fileContent(profile / "ident.sig"), "Wex\r\n");
}

// A profile that already holds ident.sig counts as in use, so none of the program folder's files
// overwrite it.
TEST_F(PlayerFilesPlaceTest, AProfileThatHasANameKeepsItsOwnFiles) {
  leaveEarlierFiles();
  writeFile(profile / "ident.sig", "Amy\r\n");
  writeFile(profile / "work" / "config.csv", "3\r\n");
  const PlayerFilesPlace place = choosePlayerFilesPlace(program, profile);
  EXPECT_EQ(place.folder, profile);
  EXPECT_FALSE(place.message);
  EXPECT_EQ(test::fileContent(profile / "ident.sig"), "Amy\r\n");
  EXPECT_EQ(test::fileContent(profile / "work" / "config.csv"), "3\r\n");
}

#ifndef _WIN32
// POSIX only (a folder made unwritable by its mode; the Windows run does it in the end-to-end test).
TEST_F(PlayerFilesPlaceTest, AProgramFolderThatCannotBeWrittenSendsTheFilesToTheProfileToldOnce) {
  struct Case {
    const char* what;
    bool portable;
    bool earlierFiles;
    const char* told;
  };
  const Case cases[] = {
      {"portable, nothing there yet", true, false, "cannot be written to, so your name and work files are kept in"},
      {"portable, a name copied in by an administrator", true, true, "copied there from"},
      {"installed where the player cannot write", false, false, "cannot be written to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(profile);
    // Write permission is restored first, because the previous case left the folder read-only and
    // remove_all cannot delete its entries otherwise.
    fs::permissions(program, fs::perms::owner_all);
    fs::remove_all(program);
    fs::create_directories(program);
    if (c.portable) markPortable();
    if (c.earlierFiles) leaveEarlierFiles();
    // Read and execute only: the folder can be listed and its files read, but nothing new can be
    // created in it.
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    // Precondition: the test is meaningless unless the code's own writability check also sees the
    // folder as closed.
    ASSERT_FALSE(folderTakesNewFiles(program));

    const PlayerFilesPlace place = choosePlayerFilesPlace(program, profile);
    EXPECT_EQ(place.folder, profile);
    EXPECT_TRUE(has(place.message, c.told)) << (place.message ? place.message->text : "no note");
    // The message names the real folders of this computer.
    EXPECT_TRUE(has(place.message, windowsTextOf(profile) + "\\"));
    // The message names the actual folders of this machine, never a generic install location.
    EXPECT_FALSE(has(place.message, "Program Files"));
    if (c.earlierFiles) {
      EXPECT_EQ(test::fileContent(profile / "ident.sig"), "Wex\r\n");
    }

    // The second call must find the profile in place and stay silent, even though the program
    // folder is still unwritable.
    const PlayerFilesPlace again = choosePlayerFilesPlace(program, profile);
    EXPECT_EQ(again.folder, profile);
    EXPECT_FALSE(again.message) << again.message->text;
  }
  // Restored so the temporary folder can be removed afterwards.
  fs::permissions(program, fs::perms::owner_all);
}
#endif

// With or without a trailing backslash, withProgramFolder stores the folder with exactly one
// backslash and builds the name, work and config paths under it.
TEST(PlayerFilesWorkspace, AProgramFolderElsewhereMovesTheNameAndTheWorkFilesWithIt) {
  for (const std::string folder : {"C:\\Users\\Wex\\AppData\\Local\\Tarvesk's Fairwaydex",
                                   "C:\\Users\\Wex\\AppData\\Local\\Tarvesk's Fairwaydex\\"}) {
    SCOPED_TRACE(folder);
    const Workspace workspace = Workspace::withProgramFolder(folder);
    const std::string base = "C:\\Users\\Wex\\AppData\\Local\\Tarvesk's Fairwaydex\\";
    EXPECT_EQ(workspace.programFolder, base);
    EXPECT_EQ(workspace.identityFile, base + "ident.sig");
    EXPECT_EQ(workspace.workFolder, base + "work\\");
    EXPECT_EQ(workspace.configFile, base + "work\\config.csv");
    // Only the program-side paths move; the list folder keeps its default value.
    EXPECT_EQ(workspace.listFolder, Workspace{}.listFolder);  // the list folder stays where players know it
  }
}

}  // namespace
}  // namespace fwx
