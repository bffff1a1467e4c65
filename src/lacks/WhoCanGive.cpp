/*
 * Works out, for one player, which courses the others could send him, and builds the messages that
 * ask for them. whoCanGive walks the table rows in the caller's order and collects the givers of
 * each lacked course. friendsWhoCanGive and coursesToAsk read that result per giver, and
 * giversLine and askMessage turn it into text. Player numbers index the table's player flags and
 * the players' name list alike.
 */
#include "lacks/WhoCanGive.h"

#include <algorithm>

namespace fwx {

std::vector<CourseGivers> whoCanGive(const LacksTable& table, std::size_t player,
                                     const std::vector<std::size_t>& rows) {
  std::vector<CourseGivers> lacked;
  // A player number past the table yields no courses instead of reading outside the flags.
  if (player >= table.playerCount) return lacked;
  lacked.reserve(table.lackedPerPlayer[player]);
  for (const std::size_t row : rows) {
    if (table.has(row, player)) continue;
    CourseGivers course{table.courses[row], {}};
    for (std::size_t other = 0; other < table.playerCount; ++other) {
      if (table.has(row, other)) course.givers.push_back(other);
    }
    lacked.push_back(std::move(course));
  }
  return lacked;
}

std::string giversLine(const CourseGivers& course, const std::vector<std::string>& players) {
  std::string names;
  const std::size_t count = course.givers.size();
  for (std::size_t at = 0; at < count; ++at) {
    // The last separator is " and ", the others ", ", so three givers read "amy, Carl and Dora".
    if (at > 0) names += at + 1 == count ? " and " : ", ";
    names += players[course.givers[at]];
  }
  return std::string(course.course) + ": " + names + (count == 1 ? " has it" : " have it");
}

std::vector<std::size_t> friendsWhoCanGive(const std::vector<CourseGivers>& lacked) {
  std::vector<std::size_t> friends;
  for (const auto& course : lacked) friends.insert(friends.end(), course.givers.begin(), course.givers.end());
  std::sort(friends.begin(), friends.end());
  // Sorting the indices puts friends in player order and lets unique drop a giver who has several
  // lacked courses.
  friends.erase(std::unique(friends.begin(), friends.end()), friends.end());
  return friends;
}

std::vector<std::string_view> coursesToAsk(const std::vector<CourseGivers>& lacked, std::size_t giver) {
  std::vector<std::string_view> courses;
  for (const auto& course : lacked) {
    if (std::find(course.givers.begin(), course.givers.end(), giver) != course.givers.end()) {
      courses.push_back(course.course);
    }
  }
  return courses;
}

Lines askMessage(const std::string& player, const std::string& giver, const std::vector<std::string_view>& courses) {
  Lines message;
  message.reserve(courses.size() + 3);
  message.push_back("Hi " + giver + ",");
  message.push_back("Could you send me:");
  message.insert(message.end(), courses.begin(), courses.end());
  message.push_back("Thanks, " + player);
  return message;
}

}  // namespace fwx
