#include "courses/FetchPlan.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <queue>
#include <unordered_map>

#include "courses/LibraryNameLikeness.h"

namespace fwx {

namespace {

using LibraryId = std::size_t;

// The check's courses as numbers: each missing library once, with what breaks ties between
// libraries, and the courses that fetching can make playable.
struct Collection {
  GameTexts names;                                 // by library id
  std::vector<std::size_t> needing;                // by library id: courses that need it, as the ranking counts
  std::vector<std::size_t> nameOrder;              // by library id: its place among the names
  std::vector<const CheckedCourse*> courses;       // playable once fetched: read whole, lacking some library
  std::vector<std::vector<LibraryId>> missing;     // by course: its missing libraries, each once
  std::vector<std::vector<std::size_t>> neededBy;  // by library id: the courses above that need it, in order
};

Collection collect(const std::vector<CheckedCourse>& checked) {
  Collection collection;
  std::unordered_map<std::string, LibraryId> ids;
  for (const auto& course : checked) {
    std::vector<LibraryId> missing;
    for (const auto& name : course.missingLibraries) {
      const auto [found, added] = ids.try_emplace(name.bytes, collection.names.size());
      if (added) {
        collection.names.push_back(name);
        collection.needing.push_back(0);
        collection.neededBy.emplace_back();
      }
      if (std::find(missing.begin(), missing.end(), found->second) != missing.end()) continue;
      missing.push_back(found->second);
      ++collection.needing[found->second];
    }
    // A course read only in part may lack more than its file showed: fetching cannot promise it.
    if (missing.empty() || course.problem != CourseFileProblem::None) continue;
    for (const LibraryId library : missing) collection.neededBy[library].push_back(collection.courses.size());
    collection.courses.push_back(&course);
    collection.missing.push_back(std::move(missing));
  }
  std::vector<LibraryId> byName(collection.names.size());
  std::iota(byName.begin(), byName.end(), LibraryId{0});
  std::sort(byName.begin(), byName.end(), [&](LibraryId a, LibraryId b) {
    return namesInOrder(collection.names[a].bytes, collection.names[b].bytes);
  });
  collection.nameOrder.resize(byName.size());
  for (std::size_t place = 0; place < byName.size(); ++place) collection.nameOrder[byName[place]] = place;
  return collection;
}

// Whether library `a` with `gainA` further courses goes before `b` with `gainB`: more courses
// made playable, then more courses needing it, then by name.
bool goesBefore(const Collection& collection, LibraryId a, std::size_t gainA, LibraryId b, std::size_t gainB) {
  if (gainA != gainB) return gainA > gainB;
  if (collection.needing[a] != collection.needing[b]) return collection.needing[a] > collection.needing[b];
  return collection.nameOrder[a] < collection.nameOrder[b];
}

FetchStep stepOf(const Collection& collection, LibraryId library, GameTexts completes, std::size_t playableBefore) {
  const std::size_t playableAfter = playableBefore + completes.size();
  return {collection.names[library], collection.needing[library], std::move(completes), playableAfter};
}

}  // namespace

std::vector<CompletedAlone> coursesCompletedAlone(const std::vector<CheckedCourse>& courses) {
  const Collection collection = collect(courses);
  std::vector<CompletedAlone> alone(collection.names.size());
  for (LibraryId library = 0; library < alone.size(); ++library) alone[library].library = collection.names[library];
  for (std::size_t course = 0; course < collection.courses.size(); ++course) {
    const auto& missing = collection.missing[course];
    if (missing.size() == 1) alone[missing.front()].courses.push_back(collection.courses[course]->name);
  }
  std::vector<LibraryId> order(alone.size());
  std::iota(order.begin(), order.end(), LibraryId{0});
  std::sort(order.begin(), order.end(), [&](LibraryId a, LibraryId b) {
    return goesBefore(collection, a, alone[a].courses.size(), b, alone[b].courses.size());
  });
  std::vector<CompletedAlone> ordered;
  ordered.reserve(order.size());
  for (const LibraryId library : order) ordered.push_back(std::move(alone[library]));
  return ordered;
}

FetchPlan planFetches(const std::vector<CheckedCourse>& courses) {
  const Collection collection = collect(courses);
  const std::size_t libraries = collection.names.size();
  // Per course: how many of its libraries are still missing, and the sum of their ids, which
  // names the last one once a single one is left.
  std::vector<std::size_t> stillMissing(collection.courses.size());
  std::vector<LibraryId> missingSum(collection.courses.size(), 0);
  // Per library not yet taken: the courses it is the last missing library of. It only grows
  // until the library is taken, so a heap entry with a smaller gain is stale and passed over.
  std::vector<std::size_t> gain(libraries, 0);
  std::vector<bool> taken(libraries, false);
  for (std::size_t course = 0; course < collection.courses.size(); ++course) {
    stillMissing[course] = collection.missing[course].size();
    for (const LibraryId library : collection.missing[course]) missingSum[course] += library;
    if (stillMissing[course] == 1) ++gain[missingSum[course]];
  }
  struct Entry {
    std::size_t gain;
    LibraryId library;
  };
  const auto after = [&collection](const Entry& a, const Entry& b) {
    return goesBefore(collection, b.library, b.gain, a.library, a.gain);
  };
  std::priority_queue<Entry, std::vector<Entry>, decltype(after)> best(after);
  for (LibraryId library = 0; library < libraries; ++library) {
    // A library only unreadable courses need makes nothing playable: it is never a step.
    if (!collection.neededBy[library].empty()) best.push({gain[library], library});
  }

  FetchPlan plan;
  std::size_t playable = 0;
  while (playable < collection.courses.size() && !best.empty()) {
    const Entry top = best.top();
    best.pop();
    if (taken[top.library] || top.gain != gain[top.library]) continue;
    taken[top.library] = true;
    GameTexts completes;
    for (const std::size_t course : collection.neededBy[top.library]) {
      if (stillMissing[course] == 0) continue;
      --stillMissing[course];
      missingSum[course] -= top.library;
      if (stillMissing[course] == 0) {
        completes.push_back(collection.courses[course]->name);
      } else if (stillMissing[course] == 1) {
        const LibraryId last = missingSum[course];
        best.push({++gain[last], last});
      }
    }
    plan.steps.push_back(stepOf(collection, top.library, std::move(completes), playable));
    playable = plan.steps.back().playableAfter;
  }
  return plan;
}

FetchPlan planFetchesByRecount(const std::vector<CheckedCourse>& courses) {
  const Collection collection = collect(courses);
  std::vector<bool> taken(collection.names.size(), false);
  std::vector<bool> playable(collection.courses.size(), false);
  FetchPlan plan;
  std::size_t playableCount = 0;
  while (playableCount < collection.courses.size()) {
    // Every library still wanted by an unplayable course, with the courses it would finish.
    std::vector<std::size_t> gain(collection.names.size(), 0);
    std::vector<bool> wanted(collection.names.size(), false);
    for (std::size_t course = 0; course < collection.courses.size(); ++course) {
      if (playable[course]) continue;
      std::size_t left = 0;
      LibraryId last = 0;
      for (const LibraryId library : collection.missing[course]) {
        if (taken[library]) continue;
        ++left;
        last = library;
        wanted[library] = true;
      }
      if (left == 1) ++gain[last];
    }
    std::optional<LibraryId> chosen;
    for (LibraryId library = 0; library < collection.names.size(); ++library) {
      if (!wanted[library]) continue;
      if (!chosen || goesBefore(collection, library, gain[library], *chosen, gain[*chosen])) chosen = library;
    }
    taken[*chosen] = true;
    GameTexts completes;
    for (std::size_t course = 0; course < collection.courses.size(); ++course) {
      if (playable[course]) continue;
      const auto& missing = collection.missing[course];
      if (std::all_of(missing.begin(), missing.end(), [&](LibraryId library) { return taken[library]; })) {
        playable[course] = true;
        completes.push_back(collection.courses[course]->name);
      }
    }
    plan.steps.push_back(stepOf(collection, *chosen, std::move(completes), playableCount));
    playableCount = plan.steps.back().playableAfter;
  }
  return plan;
}

std::string fetchStepText(std::size_t number, const FetchStep& step) {
  std::string text = std::to_string(number) + ". " + libraryNameAsShown(step.library).bytes + ": ";
  if (number == 1) {
    return text + std::to_string(step.playableAfter) + (step.playableAfter == 1 ? " course" : " courses") + " playable";
  }
  return text + "+" + std::to_string(step.completes.size()) + ", " + std::to_string(step.playableAfter) + " in all";
}

std::string fetchStepCoursesText(std::size_t number, const FetchStep& step) {
  const std::string library = libraryNameAsShown(step.library).bytes;
  const std::size_t count = step.completes.size();
  if (count == 0) {
    return "Step " + std::to_string(number) + ", " + library +
           ", makes no course playable by itself: the courses that need it also lack libraries of later steps.";
  }
  std::string text = number == 1 ? "Fetching " + library + " makes "
                                 : "With the libraries of the steps before it, " + library + " makes ";
  text += std::to_string(count) + (number == 1 ? "" : " more") + (count == 1 ? " course" : " courses") + " playable:";
  for (const auto& course : step.completes) text += "\r\n" + course.bytes;
  return text;
}

std::vector<CsvRecord> fetchPlanRecords(const FetchPlan& plan) {
  std::vector<CsvRecord> records;
  records.reserve(plan.steps.size() + 1);
  records.push_back({"Step", "Library", "Courses Playable After It", "Courses It Completes"});
  for (std::size_t step = 0; step < plan.steps.size(); ++step) {
    const FetchStep& shown = plan.steps[step];
    std::string completes;
    for (const auto& course : shown.completes) completes += (completes.empty() ? "" : ", ") + course.bytes;
    records.push_back({std::to_string(step + 1), libraryNameAsShown(shown.library).bytes,
                       std::to_string(shown.playableAfter), std::move(completes)});
  }
  return records;
}

}  // namespace fwx
