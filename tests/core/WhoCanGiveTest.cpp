/*
 * Builds one LacksTable from four fixed players' lists and checks what a player is offered to ask
 * for. whoCanGive keeps the rows passed in, in that order, that the player lacks, each with its
 * givers. giversLine phrases one row. friendsWhoCanGive, coursesToAsk and askMessage together
 * build one message per friend, listing only what that friend holds, in the order of the rows.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lacks/WhoCanGive.h"
#include "lacks/WhoLacksWhat.h"

namespace fwx {
namespace {

// amy, Bob, Carl and Dora; no course is had by all four. The table's rows, in order of first
// appearance: Cedar Hollow (amy, Carl, Dora), Zulu (amy), Amber Ridge (amy, Bob),
// Birch Flats (Bob, Carl), C\xF4te (Carl: a Windows-1252 letter).
const std::vector<std::string> kPlayers = {"amy", "Bob", "Carl", "Dora"};
// Row indices follow first appearance: 0 Cedar Hollow, 1 Zulu, 2 Amber Ridge, 3 Birch Flats, 4
// Carl's third course. amy's repeated Zulu gives no second row.
const std::vector<Lines> kLists = {
    {"Cedar Hollow", "Zulu", "Amber Ridge", "Zulu"},
    {"Amber Ridge", "Birch Flats"},
    {"Cedar Hollow", "Birch Flats", "C\xF4te"},
    {"Cedar Hollow"},
};

// The views refer to kLists' strings, which live as long as the program, so the table built from
// them can be used after this function returns.
LacksTable tableOfTheLists() {
  std::vector<LineViews> views;
  for (const auto& list : kLists) views.emplace_back(list.begin(), list.end());
  return lacksTableOf(views);
}

struct AskCase {
  const char* what;
  std::size_t player;
  std::vector<std::size_t> rows;  // the order the window lists the rows in
  Lines giverLines;
  std::map<std::string, Lines> messages;  // per friend who can give something
};

TEST(WhoCanGive, EachLackedCourseWithItsGiversAndAMessagePerFriend) {
  const LacksTable table = tableOfTheLists();
  // No course is held by all four players, so every distinct course is a row: 5.
  ASSERT_EQ(table.courses.size(), 5u);
  const AskCase cases[] = {
      {"Bob lacks three courses, one of them had by three friends",
       1,
       {0, 1, 2, 3, 4},
       {"Cedar Hollow: amy, Carl and Dora have it", "Zulu: amy has it", "C\xF4te: Carl has it"},
       {{"amy", {"Hi amy,", "Could you send me:", "Cedar Hollow", "Zulu", "Thanks, Bob"}},
        {"Carl", {"Hi Carl,", "Could you send me:", "Cedar Hollow", "C\xF4te", "Thanks, Bob"}},
        {"Dora", {"Hi Dora,", "Could you send me:", "Cedar Hollow", "Thanks, Bob"}}}},
      {"the rows' order is the lines' and the messages' order",
       1,
       {4, 3, 2, 1, 0},
       {"C\xF4te: Carl has it", "Zulu: amy has it", "Cedar Hollow: amy, Carl and Dora have it"},
       {{"amy", {"Hi amy,", "Could you send me:", "Zulu", "Cedar Hollow", "Thanks, Bob"}},
        {"Carl", {"Hi Carl,", "Could you send me:", "C\xF4te", "Cedar Hollow", "Thanks, Bob"}},
        {"Dora", {"Hi Dora,", "Could you send me:", "Cedar Hollow", "Thanks, Bob"}}}},
      {"two givers read 'and'; a friend with nothing to give gets no message",
       3,
       {0, 1, 2, 3, 4},
       {"Zulu: amy has it", "Amber Ridge: amy and Bob have it", "Birch Flats: Bob and Carl have it",
        "C\xF4te: Carl has it"},
       {{"amy", {"Hi amy,", "Could you send me:", "Zulu", "Amber Ridge", "Thanks, Dora"}},
        {"Bob", {"Hi Bob,", "Could you send me:", "Amber Ridge", "Birch Flats", "Thanks, Dora"}},
        {"Carl", {"Hi Carl,", "Could you send me:", "Birch Flats", "C\xF4te", "Thanks, Dora"}}}},
      {"a player who lacks one course, had by one friend",
       0,
       {0, 1, 2, 3, 4},
       {"Birch Flats: Bob and Carl have it", "C\xF4te: Carl has it"},
       {{"Bob", {"Hi Bob,", "Could you send me:", "Birch Flats", "Thanks, amy"}},
        {"Carl", {"Hi Carl,", "Could you send me:", "Birch Flats", "C\xF4te", "Thanks, amy"}}}},
      {"only the rows shown are asked for",
       2,
       {1},
       {"Zulu: amy has it"},
       {{"amy", {"Hi amy,", "Could you send me:", "Zulu", "Thanks, Carl"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only rows in c.rows that the player lacks come back, in c.rows' order. In the last case,
    // Carl is shown only row 1, so only Zulu is asked for.
    const std::vector<CourseGivers> lacked = whoCanGive(table, c.player, c.rows);
    Lines lines;
    // A giver is named by its index into kPlayers. One giver reads "X has it", two read "X and Y
    // have it", and three or more list the names with "and" before the last.
    for (const auto& course : lacked) lines.push_back(giversLine(course, kPlayers));
    EXPECT_EQ(lines, c.giverLines);

    std::map<std::string, Lines> messages;
    // Gathering the messages in a map keyed by name makes the comparison independent of the order
    // in which friendsWhoCanGive returns them.
    for (const std::size_t giver : friendsWhoCanGive(lacked)) {
      EXPECT_NE(giver, c.player);
      // coursesToAsk keeps the order of lacked, so reversing the rows reverses each message's
      // list, as the second case shows.
      messages[kPlayers[giver]] = askMessage(kPlayers[c.player], kPlayers[giver], coursesToAsk(lacked, giver));
    }
    EXPECT_EQ(messages, c.messages);
  }
}

TEST(WhoCanGive, APlayerWhoLacksNothingHasNothingToAsk) {
  const std::vector<Lines> lists = {{"Zulu", "Amber Ridge"}, {"Amber Ridge", "Zulu"}};
  std::vector<LineViews> views;
  for (const auto& list : lists) views.emplace_back(list.begin(), list.end());
  // Both players hold both courses, so the table has no rows at all.
  const LacksTable table = lacksTableOf(views);
  for (const std::size_t player : {0u, 1u}) {
    const auto lacked = whoCanGive(table, player, {});
    EXPECT_TRUE(lacked.empty());
    EXPECT_TRUE(friendsWhoCanGive(lacked).empty());
  }
  // A player index past the last list gives an empty result rather than an error.
  EXPECT_TRUE(whoCanGive(table, 2, {}).empty()) << "no such player";
}

}  // namespace
}  // namespace fwx
