#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "courses/LibraryCheck.h"
#include "text/CsvText.h"
#include "text/GameText.h"
#include "text/Lines.h"

// Which missing libraries to fetch, and in which order, to make the most courses playable. A
// course that lacks two libraries plays only once both are there, so the library most courses
// need may make none playable by itself. The texts made here for a step are 8-bit, as the names
// they hold.
namespace fwx {

// The courses one missing library makes playable by itself: those it is the only library missing of.
struct CompletedAlone {
  GameText library;
  GameTexts courses;  // in the order checked
  bool operator==(const CompletedAlone&) const = default;
};

// One library to fetch, after those of the steps before it.
struct FetchStep {
  GameText library;
  std::size_t coursesNeedingIt = 0;  // as the check's ranking counts them
  GameTexts completes;               // the courses playable once it is there, in the order checked
  std::size_t playableAfter = 0;     // courses made playable by this step and those before it
  bool operator==(const FetchStep&) const = default;
};

// Steps in order until every course that fetching can make playable is playable. A course whose
// file could not be read whole is never counted: its list of libraries may lack some.
struct FetchPlan {
  std::vector<FetchStep> steps;
  bool operator==(const FetchPlan&) const = default;
};

// For each library some course lacks, the courses it alone completes (possibly none), most
// first; equal numbers as the plan breaks ties.
std::vector<CompletedAlone> coursesCompletedAlone(const std::vector<CheckedCourse>& courses);

// The greedy plan: each step takes the library that makes the most further courses playable
// given the libraries taken before it; equal numbers go to the library more courses need, then
// by name (letter case aside, then exactly). Every course lacking k libraries is touched k
// times in all: a course whose last missing library is L counts for L, kept in a heap whose
// stale entries are passed over.
FetchPlan planFetches(const std::vector<CheckedCourse>& courses);

// The same plan worked out the plain way: before each step, every library's gain is counted
// again over every course still unplayable. Slow; it is what the fast plan is checked against.
FetchPlan planFetchesByRecount(const std::vector<CheckedCourse>& courses);

// "1. Harbour Boats: 12 courses playable" for the first step, "2. lighthouse props: +5, 17 in
// all" for later ones; `number` counts from 1.
std::string fetchStepText(std::size_t number, const FetchStep& step);

// What a step completes, for a message: a line saying so, then the courses, one a line (CR LF
// between lines). A step that completes none says why it is there.
std::string fetchStepCoursesText(std::size_t number, const FetchStep& step);

// The plan as a table: headings, then per step its number, the library, the courses playable
// after it and the courses it completes (", " between them).
std::vector<CsvRecord> fetchPlanRecords(const FetchPlan& plan);

}  // namespace fwx
