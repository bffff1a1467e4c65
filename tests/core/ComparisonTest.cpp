/*
 * Checks commonCourses, which keeps the courses found in every player's list, against
 * commonCoursesByDirectSearch. The two must agree on fixed cases and on random lists, and the
 * fixed cases also go through the overload that takes string views.
 */
#include <gtest/gtest.h>

#include <random>

#include "comparison/Comparison.h"

namespace fwx {
namespace {

// Order and repeats follow the first list: each of its lines is kept as often as it appears there
// when every other list has it. Lines compare byte for byte, so case and trailing blanks matter,
// and an empty line is a course like any other.
TEST(Comparison, CoursesEveryPlayerHas) {
  const struct {
    const char* what;
    std::vector<Lines> lists;
    Lines common;
  } cases[] = {
      {"identical lists", {{"B", "A"}, {"A", "B"}}, {"B", "A"}},
      {"one list empty", {{"A"}, {}}, {}},
      {"case and trailing blanks differ", {{"Dune", "Cove "}, {"dune", "Cove"}}, {}},
      {"repeats in the first list count", {{"A", "A", "B"}, {"A"}, {"B", "A"}}, {"A", "A"}},
      {"repeats elsewhere add nothing", {{"A"}, {"A", "A"}}, {"A"}},
      {"a course the third lacks", {{"A", "X"}, {"X", "A"}, {"A"}}, {"A"}},
      {"a course the second lacks", {{"A", "X"}, {"A"}, {"X", "A"}}, {"A"}},
      {"nothing shared with the second", {{"A", "B"}, {"C"}, {"A", "B"}}, {}},
      {"blank lines are courses", {{"", "A"}, {"A", ""}, {""}}, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(commonCourses(c.lists), c.common);
    EXPECT_EQ(commonCoursesByDirectSearch(c.lists), c.common);
    // Views over the same strings, so the in-place overload sees the same lines.
    std::vector<LineViews> inPlace;
    for (const auto& list : c.lists) inPlace.emplace_back(list.begin(), list.end());
    EXPECT_EQ(commonCourses(inPlace), c.common);
  }
}

// A fixed seed makes every round repeatable. Each round has 2 to 5 lists of up to 29 one-letter
// lines drawn from 8 letters, so repeats and shared lines are frequent.
TEST(Comparison, FastAndDirectAgreeOnRandomListsWithRepeats) {
  std::mt19937 random(20261213);
  for (int round = 0; round < 200; ++round) {
    std::vector<Lines> lists(2 + random() % 4);
    for (auto& list : lists) {
      const int length = static_cast<int>(random() % 30);
      for (int i = 0; i < length; ++i) list.push_back(std::string(1, static_cast<char>('a' + random() % 8)));
    }
    ASSERT_EQ(commonCourses(lists), commonCoursesByDirectSearch(lists)) << "round " << round;
  }
}

}  // namespace
}  // namespace fwx
