/*
 * Checks the fetch plan: the order in which missing libraries are fetched so that the most courses
 * become playable soonest. `lacking` builds a CheckedCourse, `planFetches` and
 * `planFetchesByRecount` must give the same plan, and `shown` turns each step into its text and
 * the courses it completes. Hand-worked collections pin the order, courses whose files were not
 * read whole are never completed, and random collections compare the two planners and recompute
 * each step's courses independently.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "courses/FetchPlan.h"
#include "courses/LibraryCheck.h"
#include "support/GameTextForTest.h"

namespace fwx {
namespace {

// `missingCount` counts duplicates, so {"Cacti", "Cacti"} gives 2, although the plan treats them
// as one library.
CheckedCourse lacking(std::string name, Lines missing, CourseFileProblem problem = CourseFileProblem::None) {
  CheckedCourse checked;
  checked.name = {std::move(name)};
  checked.missingCount = missing.size();
  checked.missingLibraries = gameTexts(missing);
  checked.problem = problem;
  return checked;
}

// A step as the plan's text and the courses it completes.
struct ShownStep {
  std::string text;
  Lines completes;
  bool operator==(const ShownStep&) const = default;
  // Lets gtest print a differing step as its text followed by its courses.
  friend void PrintTo(const ShownStep& step, std::ostream* out) {
    *out << step.text << " [";
    for (const auto& course : step.completes) *out << course << ";";
    *out << "]";
  }
};

std::vector<ShownStep> shown(const FetchPlan& plan) {
  std::vector<ShownStep> steps;
  for (std::size_t step = 0; step < plan.steps.size(); ++step) {
    // Steps are numbered from 1 in the text, hence step + 1; `bytesOf` turns the completed
    // GameTexts back into plain lines for comparison.
    steps.push_back({fetchStepText(step + 1, plan.steps[step]), bytesOf(plan.steps[step].completes)});
  }
  return steps;
}

struct PlanCase {
  const char* name;
  std::vector<CheckedCourse> courses;
  std::vector<ShownStep> plan;
  friend void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }
};

class FetchPlanOrder : public ::testing::TestWithParam<PlanCase> {};

TEST_P(FetchPlanOrder, IsTheGreedyOrderWorkedOutByHand) {
  const PlanCase& c = GetParam();
  EXPECT_EQ(shown(planFetches(c.courses)), c.plan);
  EXPECT_EQ(shown(planFetchesByRecount(c.courses)), c.plan);
}

// The order is largest gain first, then the library more courses need, then the name with case
// ignored, then the exact name. In the first case Seabirds gains 1; Cliffs and Harbour Boats both
// gain 0 and are each needed by 4, so Cliffs leads by name, and Harbour Boats then completes all
// four pairs.
INSTANTIATE_TEST_SUITE_P(
    SmallCollections, FetchPlanOrder,
    ::testing::Values(
        // The two libraries most courses need make none playable by themselves; the library one
        // course lacks alone makes that one playable at once.
        PlanCase{"PairNeededByManyAndOneAlone",
                 {lacking("Pair 1", {"Harbour Boats", "Cliffs"}), lacking("Pair 2", {"Cliffs", "Harbour Boats"}),
                  lacking("Pair 3", {"Harbour Boats", "Cliffs"}), lacking("Lonely", {"Seabirds"}),
                  lacking("Pair 4", {"Harbour Boats", "Cliffs"})},
                 {{"1. Seabirds: 1 course playable", {"Lonely"}},
                  {"2. Cliffs: +0, 1 in all", {}},
                  {"3. Harbour Boats: +4, 5 in all", {"Pair 1", "Pair 2", "Pair 3", "Pair 4"}}}},
        // Once the pair's first library is there, the second completes more than the lone ones.
        PlanCase{"GainCountsGivenTheLibrariesTakenBefore",
                 {lacking("A1", {"Alpha"}), lacking("A2", {"Alpha"}), lacking("AB1", {"Alpha", "Beta"}),
                  lacking("AB2", {"Beta", "Alpha"}), lacking("AB3", {"Alpha", "Beta"}), lacking("G1", {"Gamma"}),
                  lacking("G2", {"Gamma"})},
                 {{"1. Alpha: 2 courses playable", {"A1", "A2"}},
                  {"2. Beta: +3, 5 in all", {"AB1", "AB2", "AB3"}},
                  {"3. Gamma: +2, 7 in all", {"G1", "G2"}}}},
        // Equal gains: the library more courses need first, then by name.
        PlanCase{"EqualGainsByCoursesNeedingItThenByName",
                 {lacking("P only", {"pines"}), lacking("Q only", {"Quarry"}), lacking("Q and R", {"Quarry", "reeds"})},
                 {{"1. Quarry: 1 course playable", {"Q only"}},
                  {"2. pines: +1, 2 in all", {"P only"}},
                  {"3. reeds: +1, 3 in all", {"Q and R"}}}},
        PlanCase{"EqualEverythingByNameLetterCaseAsideThenExactly",
                 {lacking("one", {"kelp"}), lacking("two", {"Kelp"}), lacking("three", {"apple"})},
                 {{"1. apple: 1 course playable", {"three"}},
                  {"2. Kelp: +1, 2 in all", {"two"}},
                  {"3. kelp: +1, 3 in all", {"one"}}}},
        // A course counts once however often its file names a library.
        PlanCase{"ALibraryNamedTwiceIsOneLibrary",
                 {lacking("Twice", {"Cacti", "Cacti"}), lacking("Other", {"Dunes"}), lacking("Other 2", {"Dunes"})},
                 {{"1. Dunes: 2 courses playable", {"Other", "Other 2"}}, {"2. Cacti: +1, 3 in all", {"Twice"}}}},
        PlanCase{"AChain",
                 {lacking("ABC", {"C", "B", "A"}), lacking("AB", {"B", "A"}), lacking("A", {"A"})},
                 {{"1. A: 1 course playable", {"A"}}, {"2. B: +1, 2 in all", {"AB"}}, {"3. C: +1, 3 in all", {"ABC"}}}},
        PlanCase{"AnEmptyNameReadsAsTheTablesShowIt",
                 {lacking("Gap", {""})},
                 {{"1. (empty name): 1 course playable", {"Gap"}}}},
        PlanCase{"NothingLacking", {lacking("Plays", {})}, {}}, PlanCase{"NoCourses", {}, {}}),
    [](const ::testing::TestParamInfo<PlanCase>& planCase) { return std::string(planCase.param.name); });

// A course whose file was read only in part may lack more than it showed: the plan never
// counts it, though its libraries still count as needed in the ties, as the ranking counts.
TEST(FetchPlan, ACourseWhoseFileCouldNotBeReadWholeIsNeverCompleted) {
  // Two courses are FileShort and one is FileMissing with nothing lacking, so none of the three
  // can ever count as completed.
  const std::vector<CheckedCourse> courses = {
      lacking("Stubby", {"Oak Trees"}, CourseFileProblem::FileShort),
      lacking("Both", {"Oak Trees", "Monterey"}),
      lacking("Only Short Lacks It", {"Cacti"}, CourseFileProblem::FileShort),
      lacking("Vanished", {}, CourseFileProblem::FileMissing),
      lacking("Walls", {"walls"}),
      lacking("Walls 2", {"walls"}),
  };
  const FetchPlan plan = planFetches(courses);
  // Walls gains 2 first; Oak Trees and Monterey then both gain 0 among completable courses, but
  // Stubby still counts towards Oak Trees' need (2 against 1), which puts it ahead.
  EXPECT_EQ(shown(plan), (std::vector<ShownStep>{{"1. walls: 2 courses playable", {"Walls", "Walls 2"}},
                                                 {"2. Oak Trees: +0, 2 in all", {}},
                                                 {"3. Monterey: +1, 3 in all", {"Both"}}}));
  EXPECT_EQ(plan.steps[1].coursesNeedingIt, 2u);
  EXPECT_EQ(plan, planFetchesByRecount(courses));
  // Only unreadable courses lack it: fetching it promises nothing.
  for (const auto& step : plan.steps) EXPECT_NE(step.library.bytes, "Cacti");
}

TEST(FetchPlan, CoursesEachLibraryCompletesAlone) {
  const std::vector<CheckedCourse> courses = {
      lacking("Pair", {"Boats", "Cliffs"}),
      lacking("Boats 1", {"Boats"}),
      lacking("Short", {"Reeds"}, CourseFileProblem::FileShort),
      lacking("Boats 2", {"Boats", "Boats"}),
      lacking("Cliffs 1", {"Cliffs"}),
      lacking("Reeds and Cliffs", {"Reeds", "Cliffs"}),
  };
  // A library lists the courses for which it is the only missing one: Boats 2 names Boats twice
  // and still counts, Pair and "Reeds and Cliffs" lack two, and Reeds' only sole-lacking course is
  // short, so its list is empty.
  EXPECT_EQ(coursesCompletedAlone(courses), (std::vector<CompletedAlone>{{{"Boats"}, gameTexts({"Boats 1", "Boats 2"})},
                                                                         {{"Cliffs"}, gameTexts({"Cliffs 1"})},
                                                                         {{"Reeds"}, {}}}));
}

// Made-up collections of every shape: the heap's plan is the recount's plan, step for step,
// and each step completes exactly the courses whose last missing library it is.
TEST(FetchPlan, TheFastPlanIsThePlainRecountsOnRandomCollections) {
  // A fixed seed makes the rounds repeat, so the round number in a failure points to the same
  // collection.
  std::mt19937 random(20240531);
  // The case variants and the empty name exercise both name tie-breaks and the empty-name text.
  const Lines spellings = {"Oaks",  "oaks",  "OAKS",  "Cacti",          "cacti",  "Dunes",
                           "Boats", "boats", "Reeds", "Birds",          "Ferns",  "Rocks",
                           "Piers", "Huts",  "",      "Walls & Fences", "Quarry", "Lighthouse"};
  for (int round = 0; round < 400; ++round) {
    const std::size_t libraries = 1 + random() % spellings.size();
    const std::size_t courseCount = random() % 60;
    const std::size_t mostMissing = 1 + random() % 6;
    std::vector<CheckedCourse> courses;
    for (std::size_t course = 0; course < courseCount; ++course) {
      Lines missing;
      const std::size_t count = random() % (mostMissing + 1);
      // Skewed towards the first names, as a few libraries are what most courses lack.
      for (std::size_t name = 0; name < count; ++name) {
        // The smaller of two draws favours low indices, so the first few names are missed most
        // often.
        missing.push_back(spellings[std::min(random() % libraries, random() % libraries)]);
      }
      const auto problem = random() % 10 == 0 ? CourseFileProblem::FileShort : CourseFileProblem::None;
      courses.push_back(lacking("Course " + std::to_string(course), std::move(missing), problem));
    }
    const FetchPlan fast = planFetches(courses);
    ASSERT_EQ(fast, planFetchesByRecount(courses)) << "round " << round;

    std::set<std::string> fetched;
    std::size_t completable = 0;
    for (const auto& course : courses) {
      // Every readable course that lacks something must be completed by the end, so the plan must
      // reach all of them.
      if (course.problem == CourseFileProblem::None && course.missingCount > 0) ++completable;
    }
    std::size_t playable = 0;
    for (const auto& step : fast.steps) {
      fetched.insert(step.library.bytes);
      GameTexts expected;
      for (const auto& course : courses) {
        const auto& missing = course.missingLibraries;
        // A course that needs this step's library cannot have been completed earlier, so needing
        // it plus having everything now fetched means this step completes it.
        const bool needsIt = std::find(missing.begin(), missing.end(), step.library) != missing.end();
        // Fetched names are compared byte for byte, so "Oaks" and "oaks" count as different
        // libraries.
        const auto isFetched = [&fetched](const GameText& name) { return fetched.count(name.bytes) > 0; };
        const bool hasAll = std::all_of(missing.begin(), missing.end(), isFetched);
        if (needsIt && hasAll && course.problem == CourseFileProblem::None) expected.push_back(course.name);
      }
      ASSERT_EQ(step.completes, expected) << "round " << round << ", " << step.library.bytes;
      playable += step.completes.size();
      // `playableAfter` is the running total of completed courses, not the number of steps.
      ASSERT_EQ(step.playableAfter, playable);
    }
    ASSERT_EQ(playable, completable) << "round " << round;
  }
}

TEST(FetchPlan, WhatAStepCompletesReadsAsAMessage) {
  const FetchPlan plan = planFetches({lacking("Pair", {"Boats", "Cliffs"}), lacking("Pair 2", {"Boats", "Cliffs"}),
                                      lacking("Lone", {"Seabirds"}), lacking("Gap", {""}), lacking("Gap 2", {""})});
  // Empty name (gain 2), Seabirds (gain 1), then Boats and Cliffs, both gaining 0 and tied on
  // need, so Boats leads by name.
  ASSERT_EQ(plan.steps.size(), 4u);
  // The completed course names follow the sentence, each on its own "\r\n"-separated line.
  EXPECT_EQ(fetchStepCoursesText(1, plan.steps[0]), "Fetching (empty name) makes 2 courses playable:\r\nGap\r\nGap 2");
  EXPECT_EQ(fetchStepCoursesText(2, plan.steps[1]),
            "With the libraries of the steps before it, Seabirds makes 1 more "
            "course playable:\r\nLone");
  EXPECT_EQ(fetchStepCoursesText(3, plan.steps[2]),
            "Step 3, Boats, makes no course playable by itself: the courses that need it also lack libraries of "
            "later steps.");
  EXPECT_EQ(fetchStepCoursesText(4, plan.steps[3]),
            "With the libraries of the steps before it, Cliffs makes 2 more "
            "courses playable:\r\nPair\r\nPair 2");
}

TEST(FetchPlan, AsATableEachStepWithTheCoursesPlayableAfterItAndThoseItCompletes) {
  const FetchPlan plan = planFetches(
      {lacking("Pair, The", {"Boats", "Cliffs"}), lacking("Lone", {"Seabirds"}), lacking("Lone 2", {"Seabirds"})});
  // A step's completed courses are joined with ", " into one field, even when a name such as
  // "Pair, The" holds a comma; an empty plan gives only the header.
  EXPECT_EQ(fetchPlanRecords(plan), (std::vector<CsvRecord>{
                                        {"Step", "Library", "Courses Playable After It", "Courses It Completes"},
                                        {"1", "Seabirds", "2", "Lone, Lone 2"},
                                        {"2", "Boats", "2", ""},
                                        {"3", "Cliffs", "3", "Pair, The"},
                                    }));
  EXPECT_EQ(fetchPlanRecords({}),
            (std::vector<CsvRecord>{{"Step", "Library", "Courses Playable After It", "Courses It Completes"}}));
}

}  // namespace
}  // namespace fwx
