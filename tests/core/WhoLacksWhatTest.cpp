/*
 * Checks lacksTableOf several ways: against hand-written tables, against directly (a slow
 * independent computation), on random games, and against COMPARE's commonCourses. A row is a
 * distinct, non-blank line, matched byte for byte, that at least one player lacks. Rows keep the
 * order in which they first appear across the lists. A line held by every player goes to
 * commonCourses instead. The file also checks the singular and plural wording of the summary lines
 * and how openingPlayer picks the entry the window opens on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "comparison/Comparison.h"
#include "lacks/WhoLacksWhat.h"

namespace fwx {
namespace {

using Views = std::vector<std::string_view>;

// The views point into lists, so the caller's lists must outlive the result.
std::vector<LineViews> viewsOf(const std::vector<Lines>& lists) {
  std::vector<LineViews> views;
  for (const auto& list : lists) views.emplace_back(list.begin(), list.end());
  return views;
}

// Empty, or spaces and tabs only.
bool blank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool holds(const Lines& list, std::string_view course) {
  return std::find(list.begin(), list.end(), course) != list.end();
}

// The table worked out the plain way: every line of every list in turn, each looked up in
// every list by a search through it.
struct Expected {
  // Distinct non-blank lines that at least one player lacks, in order of first appearance.
  Views courses;
  // One row per course in courses, and one entry per player that is true when that player's list
  // holds the line.
  std::vector<std::vector<bool>> holdings;
  // For each row, how many players lack it. This is never 0, since such a line goes to
  // commonCourses.
  std::vector<std::uint32_t> lackingCounts;
  // For each player, how many rows that player lacks.
  std::vector<std::size_t> lackedPerPlayer;
  Views commonCourses;
};

// Quadratic on purpose: seen holds common courses too, so a common line that repeats is still
// entered only once.
Expected directly(const std::vector<Lines>& lists) {
  Expected expected;
  expected.lackedPerPlayer.assign(lists.size(), 0);
  Views seen;
  for (const auto& list : lists) {
    for (const auto& course : list) {
      // Lines compare byte for byte, so letter case and trailing blanks make different courses.
      // Only lines made wholly of spaces and tabs are dropped.
      if (blank(course) || std::find(seen.begin(), seen.end(), course) != seen.end()) continue;
      seen.push_back(course);
      std::vector<bool> row;
      for (const auto& other : lists) row.push_back(holds(other, course));
      const auto lacking = static_cast<std::uint32_t>(std::count(row.begin(), row.end(), false));
      // A line every player holds becomes neither a row nor a count.
      if (lacking == 0) {
        expected.commonCourses.push_back(course);
        continue;
      }
      expected.courses.push_back(course);
      expected.lackingCounts.push_back(lacking);
      // Adds 1 to each player whose entry in the row is false.
      for (std::size_t player = 0; player < row.size(); ++player) expected.lackedPerPlayer[player] += !row[player];
      // The row is moved only after its last read above.
      expected.holdings.push_back(std::move(row));
    }
  }
  return expected;
}

void expectTable(const LacksTable& table, const Expected& expected) {
  // ASSERT, not EXPECT: the loops below index expected.holdings by the table's rows, and unequal
  // sizes would read out of range.
  ASSERT_EQ(table.courses, expected.courses);
  EXPECT_EQ(table.lackingCounts, expected.lackingCounts);
  EXPECT_EQ(table.lackedPerPlayer, expected.lackedPerPlayer);
  EXPECT_EQ(table.commonCourses, expected.commonCourses);
  for (std::size_t row = 0; row < table.courses.size(); ++row) {
    for (std::size_t player = 0; player < table.playerCount; ++player) {
      EXPECT_EQ(table.has(row, player), expected.holdings[row][player]) << table.courses[row] << ", player " << player;
    }
  }
}

// Worked case, "rows in order of first appearance": Z is held by all three players and is common.
// A, M and B are each lacked by 2 players. Player 0 lacks M and B (2), player 1 lacks A (1), and
// player 2 lacks all three (3).
TEST(WhoLacksWhat, TableOfSmallGames) {
  const struct {
    const char* what;
    std::vector<Lines> lists;
    Views courses;
    std::vector<std::uint32_t> lackingCounts;
    std::vector<std::size_t> lackedPerPlayer;
    Views common;
  } cases[] = {
      {"the same courses in another order", {{"B", "A"}, {"A", "B"}}, {}, {}, {0, 0}, {"B", "A"}},
      {"one list empty", {{"A", "B"}, {}}, {"A", "B"}, {1, 1}, {0, 2}, {}},
      {"both empty", {{}, {}}, {}, {}, {0, 0}, {}},
      {"letter case and a trailing blank make other courses",
       {{"Dune", "Cove "}, {"dune", "Cove"}},
       {"Dune", "Cove ", "dune", "Cove"},
       {1, 1, 1, 1},
       {2, 2},
       {}},
      {"repeats count once", {{"A", "A", "B"}, {"A", "C", "C"}}, {"B", "C"}, {1, 1}, {1, 1}, {"A"}},
      {"lines of spaces and tabs are no courses either", {{" ", "A", "\t "}, {"A", "  "}}, {}, {}, {0, 0}, {"A"}},
      {"blank lines are no courses", {{"", "A", ""}, {"A", ""}, {"", "A", "B"}}, {"B"}, {2}, {1, 1, 0}, {"A"}},
      {"a course two have and the third lacks", {{"A", "X"}, {"X", "A"}, {"A"}}, {"X"}, {1}, {0, 0, 1}, {"A"}},
      {"rows in order of first appearance",
       {{"Z", "A"}, {"M", "Z", "B"}, {"Z"}},
       {"A", "M", "B"},
       {2, 2, 2},
       {2, 1, 3},
       {"Z"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LacksTable table = lacksTableOf(viewsOf(c.lists));
    EXPECT_EQ(table.playerCount, c.lists.size());
    EXPECT_EQ(table.courses, c.courses);
    EXPECT_EQ(table.lackingCounts, c.lackingCounts);
    EXPECT_EQ(table.lackedPerPlayer, c.lackedPerPlayer);
    EXPECT_EQ(table.commonCourses, c.common);
    // Checking the same cases against directly as well tests directly itself, before the random
    // games below rely on it.
    expectTable(table, directly(c.lists));
  }
}

// Random games from a small pool, so that courses meet often: names that differ only in
// letter case or a trailing blank, repeated lines and blank lines.
TEST(WhoLacksWhat, AgreesWithADirectComputationOnRandomLists) {
  // The empty line appears twice so that blank lines come up often. The other names differ only in
  // letter case or a blank.
  const Lines pool = {"Oak", "oak", "OAK", "Oak ", " Oak", "Pine", "pine", "Elm", "Elm Links", "", "", " ", "Birch"};
  // The fixed seed replays the same 300 games on every run, and the round number in the trace
  // finds the failing one.
  std::mt19937 random(20261213);
  for (int round = 0; round < 300; ++round) {
    // From 2 to 7 players, each with 0 to 15 lines drawn from the pool.
    std::vector<Lines> lists(2 + random() % 6);
    for (auto& list : lists) {
      const auto length = random() % 16;
      for (std::size_t i = 0; i < length; ++i) list.push_back(pool[random() % pool.size()]);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    expectTable(lacksTableOf(viewsOf(lists)), directly(lists));
    // The test stops at the first failing round so one fault gives one report instead of hundreds.
    if (::testing::Test::HasFailure()) return;
  }
}

// The courses in common are COMPARE's result counted once each and without a blank line; the
// two counts differ exactly by the first player's repeats and blank lines.
TEST(WhoLacksWhat, CoursesInCommonAreComparesResultWithoutRepeatsOrBlanks) {
  const Lines pool = {"Oak", "oak", "Pine", "Elm", "", " \t", "Birch"};
  std::mt19937 random(611);
  for (int round = 0; round < 300; ++round) {
    std::vector<Lines> lists(2 + random() % 4);
    for (auto& list : lists) {
      const auto length = random() % 12;
      for (std::size_t i = 0; i < length; ++i) list.push_back(pool[random() % pool.size()]);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    // COMPARE's list keeps repeats and blank lines, so it is reduced to distinct non-blank lines
    // before the comparison.
    const Lines compared = commonCourses(lists);
    Views distinct;
    for (const auto& course : compared) {
      if (!blank(course) && std::find(distinct.begin(), distinct.end(), course) == distinct.end()) {
        distinct.push_back(course);
      }
    }
    const LacksTable table = lacksTableOf(viewsOf(lists));
    ASSERT_EQ(table.commonCourses, distinct);
  }
}

TEST(WhoLacksWhat, CommonCountAgainstComparesMatchingCount) {
  const struct {
    const char* what;
    std::vector<Lines> lists;
    std::size_t matching;  // COMPARE's count
    const char* common;
  } cases[] = {
      {"no repeats", {{"A", "B"}, {"B", "A", "C"}}, 2, "2 courses in common"},
      {"the first player repeats one", {{"A", "A", "B"}, {"A", "B"}}, 3, "2 courses in common"},
      {"another player repeats one", {{"A", "B"}, {"A", "A", "B"}}, 2, "2 courses in common"},
      {"everyone has a blank line", {{"A", ""}, {"", "A"}}, 2, "1 course in common"},
      {"nothing shared", {{"A"}, {"B"}}, 0, "0 courses in common"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(commonCourses(c.lists).size(), c.matching);
    EXPECT_EQ(coursesInCommonLine(lacksTableOf(viewsOf(c.lists)).commonCourses.size()), c.common);
  }
}

TEST(WhoLacksWhat, SummaryLinesSaySingularAndPlural) {
  // Zero has its own wording, one is singular, and two or more read "of the courses".
  EXPECT_EQ(playerLacksLine("Alice", 0), "Alice has every course the others have");
  EXPECT_EQ(playerLacksLine("Alice", 1), "Alice lacks 1 course the others have");
  EXPECT_EQ(playerLacksLine("Alice", 2), "Alice lacks 2 of the courses the others have");
  EXPECT_EQ(playerLacksLine("Alice", 12), "Alice lacks 12 of the courses the others have");
  EXPECT_EQ(coursesInCommonLine(1), "1 course in common");
  EXPECT_EQ(coursesInCommonLine(32767), "32767 courses in common");
}

TEST(WhoLacksWhat, OpensOnThePlayersOwnEntryWhenHeIsInTheGame) {
  const struct {
    std::vector<std::string> players;
    const char* own;
    std::size_t opening;
  } cases[] = {
      {{"amy", "Bob", "Carl"}, "Bob", 1},   // his own entry
      {{"amy", "Bob", "Carl"}, "Carl", 2},  //
      {{"amy", "Carl"}, "Bob", 0},          // not in the game: the first
      {{"amy", "bob"}, "Bob", 1},           // his list's name in another letter case, as Windows matches it
      {{"BOB", "Bob", "amy"}, "Bob", 1},    // spelled as he spells it before any other spelling
      {{"amy", "Bob"}, "", 0},              // no name (yet): the first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    EXPECT_EQ(openingPlayer(c.players, c.own), c.opening);
  }
}

}  // namespace
}  // namespace fwx
