#include "comparison/PlayersInGame.h"

#include <gtest/gtest.h>

#include "comparison/Comparison.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/WhoLacksWhat.h"
#include "platform/WineMachine.h"
#include "support/TempFolder.h"

// COMPARE and Who Lacks What read the players in a game through one reader: the same refusal
// for too few players, the same error for a list that cannot be read, the same lines.
// POSIX only (Wine prefixes).
namespace fwx {
namespace {

class PlayersInGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(folder.path() / "prefix");
    builder.setIdentity("Bob");
    builder.addListFolderFile("Bob.Course.List.csv", "Dune Links\r\nAmber Ridge\r\n");
    builder.addListFolderFile("Eve.Course.List.csv", "Amber Ridge\r\nGlen Aird\r\n");
    builder.write();
  }

  test::TempFolder folder;
  WineMachine machine{WinePrefix(folder.path() / "prefix")};
  Workspace workspace;
};

TEST_F(PlayersInGameTest, FewerThanTwoPlayersAreRefusedWithOneMessage) {
  for (const std::vector<std::string>& players : {std::vector<std::string>{}, std::vector<std::string>{"Bob"}}) {
    const auto refusal = tooFewPlayersToCompare(players);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, "You need 2 players or more on the list to compare them");
    const auto read = readPlayersInGame(machine, workspace, players);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, FailureKind::TooFew);
    EXPECT_EQ(read.error().message, *refusal);
  }
  EXPECT_FALSE(tooFewPlayersToCompare({"Bob", "Eve"}));
}

TEST_F(PlayersInGameTest, ReadsEveryListForCompareAndWhoLacksWhatAlike) {
  auto read = readPlayersInGame(machine, workspace, {"Bob", "Eve"});
  ASSERT_TRUE(read) << read.error().message;
  ASSERT_EQ(read->lists.size(), 2u);
  EXPECT_EQ(read->lists[1], (LineViews{"Amber Ridge", "Glen Aird"}));
  EXPECT_EQ(commonCourses(read->lists), Lines{"Amber Ridge"});

  // The views stay good when the game is handed on.
  const WhoLacksWhat lacks = whoLacksWhatOf(std::move(*read));
  EXPECT_EQ(lacks.players, (std::vector<std::string>{"Bob", "Eve"}));
  EXPECT_EQ(lacks.table.commonCourses, (std::vector<std::string_view>{"Amber Ridge"}));
  EXPECT_EQ(lacks.table.courses, (std::vector<std::string_view>{"Dune Links", "Glen Aird"}));
}

TEST_F(PlayersInGameTest, AListThatIsNotThereIsTheErrorAndNamesThePlayer) {
  const auto read = readPlayersInGame(machine, workspace, {"Bob", "Zed", "Eve"});
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().message.find("Zed"), std::string::npos) << read.error().message;
}

}  // namespace
}  // namespace fwx
