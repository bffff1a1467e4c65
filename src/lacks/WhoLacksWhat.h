#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "comparison/PlayersInGame.h"
#include "text/Lines.h"

namespace fwx {

// Who lacks what among the players in a game: the courses that stop them playing together.
// A player has a course when its exact text (letter case and blanks included) is a line of his
// list, as COMPARE matches them. Blank lines (empty, or nothing but spaces and tabs) are not
// courses here: they name nothing to send, and a row of them would show no name.
// Courses are views into the texts of the lists, which must outlive the table.
struct LacksTable {
  std::size_t playerCount = 0;
  // One row per course that at least one player has and at least one lacks, in order of first
  // appearance (the first player's list, then the next one's new courses, and so on).
  std::vector<std::string_view> courses;
  // Row after row, a flag per player: 1 when that player has the row's course.
  std::vector<std::uint8_t> holdings;
  // Per row: how many players lack the course.
  std::vector<std::uint32_t> lackingCounts;
  // Per player: how many rows he lacks, that is how many of the courses the others have.
  std::vector<std::size_t> lackedPerPlayer;
  // The distinct courses every player has, in the first player's order (COMPARE's result
  // without its repeats and without a blank line).
  std::vector<std::string_view> commonCourses;

  bool has(std::size_t row, std::size_t player) const { return holdings[row * playerCount + player] != 0; }
};

// The table over the players' lists, each one line per course (views, see splitLineViews).
// Every course is hashed once; the work grows with the total length of the lists.
LacksTable lacksTableOf(const std::vector<LineViews>& playerLists);

// The window's summary: "Alice lacks 12 of the courses the others have" ("1 course", and
// "has every course the others have" for none), and "12 courses in common" ("1 course").
std::string playerLacksLine(const std::string& player, std::size_t lacked);
std::string coursesInCommonLine(std::size_t common);

// The player the window opens on: the player's own entry when he is in the game (his name as
// spelled, else as Windows matches file names, letter case aside), else the first player.
std::size_t openingPlayer(const std::vector<std::string>& players, std::string_view ownPlayer);

// The players in a game with their lists read and the table built over them. The texts are
// held where moving this value leaves them in place, so the table's views stay good.
struct WhoLacksWhat {
  std::vector<std::string> players;
  std::shared_ptr<const std::vector<std::string>> listTexts;
  LacksTable table;
};

// The table over the lists of the players in a game (comparison/PlayersInGame.h).
WhoLacksWhat whoLacksWhatOf(PlayersInGame game);

}  // namespace fwx
