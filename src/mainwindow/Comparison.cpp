/*
 * Finds the courses every player's list holds, in the first list's order and keeping that list's
 * repeats. commonCourses filters the first list against a hash set of each later list and stops
 * once nothing is left; commonCoursesByDirectSearch gives the same result with a linear search of
 * each list per course.
 */
#include "mainwindow/Comparison.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace fwx {

Lines commonCourses(const std::vector<Lines>& playerLists) {
  if (playerLists.empty()) return {};
  Lines result = playerLists.front();
  for (std::size_t other = 1; other < playerLists.size() && !result.empty(); ++other) {
    const Lines& list = playerLists[other];
    const std::unordered_set<std::string_view> present(list.begin(), list.end());
    // Repeats in the first list survive: A, A, B against B, A gives A, A, B.
    std::erase_if(result, [&](const std::string& course) { return !present.contains(course); });
  }
  return result;
}

Lines commonCoursesByDirectSearch(const std::vector<Lines>& playerLists) {
  if (playerLists.empty()) return {};
  Lines running = playerLists.front();
  for (std::size_t other = 1; other < playerLists.size(); ++other) {
    Lines matches;
    for (const auto& course : running) {
      for (const auto& candidate : playerLists[other]) {
        if (candidate == course) {
          matches.push_back(course);
          break;
        }
      }
    }
    running = std::move(matches);
  }
  return running;
}

}  // namespace fwx
