#include "comparison/Comparison.h"

#include "comparison/DistinctCourses.h"

namespace fwx {

namespace {

// Courses as strings, or as views into the text of the files they were read from.
template <class List>
Lines commonCoursesOf(const std::vector<List>& playerLists) {
  if (playerLists.empty()) return {};
  const List& first = playerLists.front();
  const DistinctCourses courses(first);

  // For each distinct course of the first list: how many of the following lists, one after
  // the other, hold it. A course stays in the running only while every list so far had it.
  std::vector<std::uint32_t> listsHolding(courses.count(), 0);
  std::vector<std::size_t> hashes;
  constexpr std::size_t kLookAhead = 8;
  for (std::uint32_t other = 1; other < playerLists.size(); ++other) {
    const List& list = playerLists[other];
    hashes.resize(list.size());
    for (std::size_t at = 0; at < list.size(); ++at) hashes[at] = DistinctCourses::hashOf(list[at]);
    bool anyLeft = false;
    for (std::size_t at = 0; at < list.size(); ++at) {
      if (at + kLookAhead < list.size()) courses.prepare(hashes[at + kLookAhead]);
      const std::uint32_t number = courses.find(list[at], hashes[at]);
      if (number != DistinctCourses::kAbsent && listsHolding[number] == other - 1) {
        listsHolding[number] = other;
        anyLeft = true;
      }
    }
    if (!anyLeft) return {};
  }

  const auto everyList = static_cast<std::uint32_t>(playerLists.size() - 1);
  Lines result;
  for (std::size_t entry = 0; entry < first.size(); ++entry) {
    if (listsHolding[courses.numberOfEntry(entry)] == everyList) result.emplace_back(first[entry]);
  }
  return result;
}

}  // namespace

Lines commonCourses(const std::vector<Lines>& playerLists) { return commonCoursesOf(playerLists); }

Lines commonCourses(const std::vector<LineViews>& playerLists) { return commonCoursesOf(playerLists); }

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
