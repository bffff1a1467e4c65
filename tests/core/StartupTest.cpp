/*
 * runStartup takes a machine that turns Windows paths into host paths and a Workspace of Windows
 * paths. It makes the work and list folders, writes a default configuration when none is there,
 * and returns either a decision about asking for a name or an error with a message. The Startup
 * fixture runs it over a FakeMachine rooted in a temporary folder. The last test uses a
 * WineMachine on an empty prefix. loadTextColour and the player-name calls read and write the
 * files that startup laid down.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/WineMachine.h"
#include "session/ColourAndNameFiles.h"
#include "startup/Startup.h"
#include "support/FakeMachine.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::fileContent;

class Startup : public ::testing::Test {
 protected:
  // The result of hostPath is dereferenced unchecked, so every Windows path used here must map to
  // a host path.
  fs::path host(const std::string& windowsPath) { return *machine.hostPath(windowsPath); }

  test::TempFolder drive;
  // The machine is declared after drive, so the folder exists before the machine is built on its
  // path.
  test::FakeMachine machine{drive.path()};
  Workspace workspace;
};

TEST_F(Startup, FirstRunMakesTheFoldersAndTheDefaultConfigurationAndAsksForAName) {
  auto decision = runStartup(machine, workspace);
  ASSERT_TRUE(decision) << decision.error();
  EXPECT_TRUE(decision->needsNamePrompt());
  EXPECT_TRUE(fs::is_directory(host(workspace.workFolder)));
  EXPECT_TRUE(fs::is_directory(host(workspace.listFolder)));
  // The default configuration is "7" with a CR LF end, the same 7 that loadTextColour falls back
  // to.
  EXPECT_EQ(fileContent(host(workspace.configFile)), "7\r\n");
  EXPECT_FALSE(fs::exists(host(workspace.identityFile)));
}

TEST_F(Startup, LeavesAnExistingConfigurationAndOtherPlayersListsAlone) {
  ASSERT_TRUE(runStartup(machine, workspace));
  // A value with blanks around it is still read as 12, and the file is left exactly as written.
  ASSERT_TRUE(writeTextLines(host(workspace.configFile), {" 12 "}));
  ASSERT_TRUE(writeTextLines(host(workspace.listFile("amy.Course.List.csv")), {"Dune"}));
  ASSERT_TRUE(runStartup(machine, workspace));
  EXPECT_EQ(fileContent(host(workspace.configFile)), " 12 \r\n");
  EXPECT_EQ(loadTextColour(machine, workspace), 12);
  EXPECT_EQ(fileContent(host(workspace.listFile("amy.Course.List.csv"))), "Dune\r\n");
}

TEST_F(Startup, AValidIdentitySkipsThePromptAndAnInvalidOneDoesNot) {
  ASSERT_TRUE(runStartup(machine, workspace));
  const struct {
    const char* content;
    bool prompt;
  } cases[] = {{"Bob\r\n", false},    {"Bob", false},          {"bob42\r\nextra\r\n", false}, {"", true},
               {"\r\nBob\r\n", true}, {"Bob Smith\r\n", true}, {"..\\..\\x\r\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    ASSERT_TRUE(writeFileAtomically(host(workspace.identityFile), c.content));
    auto decision = runStartup(machine, workspace);
    ASSERT_TRUE(decision);
    EXPECT_EQ(decision->needsNamePrompt(), c.prompt);
  }
}

TEST_F(Startup, ConfigurationProblemsGiveTheDefaultColour) {
  ASSERT_TRUE(runStartup(machine, workspace));
  // An empty file, a number that is refused (31, where 12 was accepted) and a missing file each
  // give 7. Only the missing file is written again.
  ASSERT_TRUE(writeFileAtomically(host(workspace.configFile), ""));
  EXPECT_EQ(loadTextColour(machine, workspace), 7);
  ASSERT_TRUE(writeFileAtomically(host(workspace.configFile), " 31 \r\n"));
  EXPECT_EQ(loadTextColour(machine, workspace), 7);
  fs::remove(host(workspace.configFile));
  EXPECT_EQ(loadTextColour(machine, workspace), 7);
  EXPECT_EQ(fileContent(host(workspace.configFile)), "7\r\n");  // made again
}

TEST_F(Startup, WritingANameReplacesTheIdentity) {
  ASSERT_TRUE(runStartup(machine, workspace));
  // The second write replaces the first name rather than adding a line.
  ASSERT_TRUE(writePlayerName(machine, workspace, "Bob"));
  ASSERT_TRUE(writePlayerName(machine, workspace, "amy"));
  EXPECT_EQ(fileContent(host(workspace.identityFile)), "amy\r\n");
  EXPECT_EQ(readPlayerName(machine, workspace), "amy");
}

TEST_F(Startup, AFileWhereAFolderBelongsIsNamedAsInTheWay) {
  struct Case {
    const char* what;
    std::string file;  // Windows path of the file in the way
    std::string reason;
  };
  const Case cases[] = {
      {"the list folder", "C:\\Tarvesk PGA List", "a file of that name is in the way."},
      {"the program folder above the work folder", "C:\\Program Files\\Tarvesk's Fairwaydex",
       "the file \"" + host("C:\\Program Files\\Tarvesk's Fairwaydex").string() + "\" is in the way."},
  };
  // Each case clears the whole drive first, so only that one file stands in the way. When the file
  // sits where a folder above the target belongs, the message names that file. The 25 characters
  // are the length of "Cannot create the folder ".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(drive.path());
    fs::create_directories(host(c.file).parent_path());
    ASSERT_TRUE(writeTextLines(host(c.file), {"not a folder"}));
    auto decision = runStartup(machine, workspace);
    ASSERT_FALSE(decision);
    EXPECT_EQ(decision.error().message.substr(0, 25), "Cannot create the folder ");
    const std::string& message = decision.error().message;
    EXPECT_EQ(message.substr(message.size() - c.reason.size()), c.reason) << message;
    EXPECT_EQ(fileContent(host(c.file)), "not a folder\r\n");  // the file stays as it is
  }
}

// Without drive_c, startup fails with a message that names the prefix path, and it creates nothing
// inside the prefix.
TEST(StartupWithoutDriveC, FailsNamingThePrefix) {
  test::TempFolder empty;
  WineMachine machine{WinePrefix(empty.path())};
  auto decision = runStartup(machine, Workspace{});
  ASSERT_FALSE(decision);
  EXPECT_NE(decision.error().message.find(empty.path().string()), std::string::npos) << decision.error();
  EXPECT_TRUE(fs::is_empty(empty.path()));
}

}  // namespace
}  // namespace fwx
