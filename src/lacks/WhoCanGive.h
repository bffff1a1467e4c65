#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lacks/WhoLacksWhat.h"
#include "text/Lines.h"

// "Who can give me what": for one player, each course he lacks with the players who have it,
// and for each of them the message that asks for those courses, ready to paste into a chat or
// a mail. Texts are Windows-1252, like the lists they come from.
namespace fwx {

struct CourseGivers {
  std::string_view course;
  std::vector<std::size_t> givers;  // the players who have it, in the order of the players
};

// The courses `player` lacks, in the order of `rows` (rows of the table, the order the window
// lists them in), each with the players who have it. Every course of the table is had by
// someone, so none is without a giver.
std::vector<CourseGivers> whoCanGive(const LacksTable& table, std::size_t player, const std::vector<std::size_t>& rows);

// "Zulu: amy has it", "Zulu: amy and Carl have it", "Zulu: amy, Carl and Dora have it".
std::string giversLine(const CourseGivers& course, const std::vector<std::string>& players);

// The players who have at least one course `player` lacks, in the order of the players.
std::vector<std::size_t> friendsWhoCanGive(const std::vector<CourseGivers>& lacked);

// The courses of `lacked` that `giver` has, in their order: what `player` asks him for.
std::vector<std::string_view> coursesToAsk(const std::vector<CourseGivers>& lacked, std::size_t giver);

// The message to `giver`, a line each: "Hi amy,", "Could you send me:", the courses one a line
// (as the lists hold them, so they can be matched), "Thanks, Carl".
Lines askMessage(const std::string& player, const std::string& giver, const std::vector<std::string_view>& courses);

}  // namespace fwx
