/*
 * Builds the who-lacks-what table from the players' course lists. lacksTableOf pools every
 * non-blank line with its player and numbers equal texts once through DistinctCourses. It sets a
 * flag per number and player, then splits the numbers into courses everyone has and rows for the
 * rest. The summary lines, the choice of opening player and whoLacksWhatOf, which keeps the list
 * texts beside the table, build on that.
 */
#include "lacks/WhoLacksWhat.h"

#include <algorithm>

#include "comparison/DistinctCourses.h"
#include "text/Cp1252.h"

namespace fwx {

namespace {

// An empty line has no character other than a blank, so it counts as blank too.
bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

LacksTable lacksTableOf(const std::vector<LineViews>& playerLists) {
  const std::size_t players = playerLists.size();

  // Every course of every list, blank lines left out, numbered once in order of first
  // appearance; then a flag per player for each number.
  std::size_t lines = 0;
  for (const auto& list : playerLists) lines += list.size();
  LineViews everyCourse;
  everyCourse.reserve(lines);
  std::vector<std::uint32_t> playerOfEntry;
  playerOfEntry.reserve(lines);
  for (std::size_t player = 0; player < players; ++player) {
    for (std::string_view course : playerLists[player]) {
      if (isBlankLine(course)) continue;
      everyCourse.push_back(course);
      playerOfEntry.push_back(static_cast<std::uint32_t>(player));
    }
  }
  const DistinctCourses numbered(everyCourse);
  std::vector<std::string_view> distinct;
  distinct.reserve(numbered.count());
  std::vector<std::uint8_t> holdings(numbered.count() * players, 0);
  std::vector<std::uint32_t> holders(numbered.count(), 0);
  for (std::size_t entry = 0; entry < everyCourse.size(); ++entry) {
    const std::uint32_t number = numbered.numberOfEntry(entry);
    // Numbers follow first appearance, so a number equal to the count of texts so far is new;
    // entries numbered 0, 1, 0, 2 record their texts at entries 0, 1 and 3.
    if (number == distinct.size()) distinct.push_back(everyCourse[entry]);
    std::uint8_t& holds = holdings[number * players + playerOfEntry[entry]];
    // A player listing a course twice still counts once among its holders.
    if (holds == 0) {
      holds = 1;
      ++holders[number];
    }
  }

  LacksTable table;
  table.playerCount = players;
  table.lackedPerPlayer.assign(players, 0);
  for (std::size_t number = 0; number < distinct.size(); ++number) {
    // A course every player holds leaves the rows and counts toward no one's lacked total.
    if (holders[number] == players) {
      // Numbered in order of first appearance, so these follow the first player's order.
      table.commonCourses.push_back(distinct[number]);
      continue;
    }
    table.courses.push_back(distinct[number]);
    // With 4 players and 3 holders, the row's lacking count is 1.
    table.lackingCounts.push_back(static_cast<std::uint32_t>(players - holders[number]));
    const auto flags = holdings.begin() + static_cast<std::ptrdiff_t>(number * players);
    table.holdings.insert(table.holdings.end(), flags, flags + static_cast<std::ptrdiff_t>(players));
    for (std::size_t player = 0; player < players; ++player) {
      if (flags[static_cast<std::ptrdiff_t>(player)] == 0) ++table.lackedPerPlayer[player];
    }
  }
  return table;
}

std::string playerLacksLine(const std::string& player, std::size_t lacked) {
  if (lacked == 0) return player + " has every course the others have";
  if (lacked == 1) return player + " lacks 1 course the others have";
  return player + " lacks " + std::to_string(lacked) + " of the courses the others have";
}

std::string coursesInCommonLine(std::size_t common) {
  return std::to_string(common) + (common == 1 ? " course in common" : " courses in common");
}

std::size_t openingPlayer(const std::vector<std::string>& players, std::string_view ownPlayer) {
  if (ownPlayer.empty()) return 0;
  // An exact spelling wins over a case-insensitive match, so with "amy" and "Amy" both in the
  // game, own name "Amy" opens on Amy.
  const auto spelled = std::find(players.begin(), players.end(), ownPlayer);
  if (spelled != players.end()) return static_cast<std::size_t>(spelled - players.begin());
  const auto alike = std::find_if(players.begin(), players.end(), [ownPlayer](const std::string& player) {
    return sameNameIgnoringCase(player, ownPlayer);
  });
  // Without a match, as with an empty own name, the window opens on the first player.
  return alike != players.end() ? static_cast<std::size_t>(alike - players.begin()) : 0;
}

WhoLacksWhat whoLacksWhatOf(PlayersInGame game) {
  LacksTable table = lacksTableOf(game.lists);
  // The table is built before listTexts is moved; moving the shared pointer leaves the texts, and
  // so the table's views, where they are.
  return WhoLacksWhat{std::move(game.players), std::move(game.listTexts), std::move(table)};
}

}  // namespace fwx
