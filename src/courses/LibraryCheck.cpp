/*
 * Runs the library check over every installed course, using host paths that were looked up before
 * the check. exportAndReadLibraryCheckInput does all the reading of the machine: the export, the
 * library list, and the host path of every file the registry names. runLibraryCheck then works
 * only on that input. It hands a CourseRequirementsSource a look-up into the prepared map and
 * walks the distinct courses, checking between courses whether cancellation was asked for. Courses
 * that lack libraries, or whose file had a problem, are kept and then ranked. The other functions
 * make the texts that are shown.
 */
#include "courses/LibraryCheck.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "courses/LibraryClassifier.h"
#include "courses/LibraryNameLikeness.h"

namespace fwx {

namespace {

// Each name once, in the main window's order: a second course of the same name leads the
// course window to the same course file as the first.
Lines distinctCourses(const Lines& courses) {
  Lines distinct;
  std::unordered_set<std::string> seen;
  for (const auto& course : courses) {
    // insert reports true only for a name's first appearance, so later repeats are dropped and the
    // original order is kept.
    if (seen.insert(course).second) distinct.push_back(course);
  }
  return distinct;
}

// The host path looked up for the check; every file it reads was looked up beforehand.
Expected<std::filesystem::path> mappedPath(const LibraryCheckInput& input, std::string_view windowsPath) {
  const auto found = input.hostPaths.find(std::string(windowsPath));
  // The stored value is returned as it is, so a path whose look-up failed on the machine fails
  // here the same way.
  if (found != input.hostPaths.end()) return found->second;
  // A path that was never looked up fails here instead of reading the machine during the check.
  return failure(FailureKind::NoPlace, "The path " + std::string(windowsPath) + " was not looked up before the check.");
}

}  // namespace

bool isListed(const CourseRequirements& requirements) {
  // A course whose file had a problem is listed even when no library is missing, so that its
  // problem can be shown.
  return requirements.missingCount > 0 || requirements.courseFileProblem != CourseFileProblem::None;
}

CheckedCourse checkedCourse(const CourseRequirements& requirements) {
  return {requirements.courseName,   requirements.courseFilePath,    requirements.missingLibraries,
          requirements.missingCount, requirements.courseFileProblem, requirements.courseFileProblemReason};
}

LibraryCheckInput exportAndReadLibraryCheckInput(Machine& machine, const Workspace& workspace,
                                                 Lines installedLibraries) {
  LibraryCheckInput input{exportAndReadCourseRegistry(machine, workspace), std::move(installedLibraries), {}};
  const Lines files = filesNamedIn(input.registry);
  input.hostPaths.reserve(files.size());
  // filesNamedIn gives each path once, so each one is looked up once on the machine.
  for (const auto& windowsPath : files) input.hostPaths.emplace(windowsPath, hostPathOf(machine, windowsPath));
  return input;
}

LibraryCheckReport runLibraryCheck(const LibraryCheckInput& input, LibraryCheckProgress& progress) {
  LibraryCheckReport report;
  const auto looked = [&input](std::string_view windowsPath) { return mappedPath(input, windowsPath); };
  // The source keeps a reference to input.registry and calls `looked`, which reads
  // input.hostPaths. Both live longer than the source, which ends with this function.
  const CourseRequirementsSource source(input.registry, input.installedLibraries, looked);
  report.messages = source.messages();
  const Lines courses = distinctCourses(source.installedCourses());
  progress.coursesTotal = courses.size();
  for (const auto& course : courses) {
    // The hook runs first so that it can set cancelRequested. Cancelling returns the counts of the
    // courses done so far, with missingLibraries left empty.
    if (progress.beforeEachCourse) progress.beforeEachCourse();
    if (progress.cancelRequested) {
      report.cancelled = true;
      return report;
    }
    const CourseRequirements requirements = source.requirementsOf(course);
    if (isListed(requirements)) report.listedCourses.push_back(checkedCourse(requirements));
    // This counts only courses with missing libraries. A course listed only for a file problem is
    // not counted.
    if (requirements.missingCount > 0) ++report.coursesNeedingLibraries;
    ++report.coursesChecked;
    progress.coursesDone = report.coursesChecked;
  }
  report.missingLibraries = rankMissingLibraries(report.listedCourses, input.installedLibraries);
  return report;
}

std::vector<MissingLibrary> rankMissingLibraries(const std::vector<CheckedCourse>& courses,
                                                 const Lines& installedLibraries) {
  std::unordered_map<std::string, std::size_t> needed;
  for (const auto& course : courses) {
    std::unordered_set<std::string> counted;
    for (const auto& name : course.missingLibraries) {
      // The counted set keeps a course that names one library twice from counting it twice.
      if (counted.insert(name.bytes).second) ++needed[name.bytes];
    }
  }
  // The game's stock libraries are on every machine: a case slip in their names earns a hint too.
  Lines known = installedLibraries;
  known.insert(known.end(), kStockNames.begin(), kStockNames.end());
  const AlikeLibraries alike(known);

  std::vector<MissingLibrary> ranked;
  ranked.reserve(needed.size());
  for (auto& [name, count] : needed) ranked.push_back({{name}, count, alike.alikeTo(name)});
  // More courses come first, and ties go by namesInOrder.
  std::sort(ranked.begin(), ranked.end(), [](const MissingLibrary& a, const MissingLibrary& b) {
    if (a.courses != b.courses) return a.courses > b.courses;
    return namesInOrder(a.name.bytes, b.name.bytes);
  });
  // Ranks count from 1 and follow the sorted order, so equal counts still get different ranks.
  for (std::size_t place = 0; place < ranked.size(); ++place) ranked[place].rank = place + 1;
  return ranked;
}

GameText libraryNameAsShown(const GameText& name) { return name.empty() ? GameText{"(empty name)"} : name; }

std::string libraryCheckSummary(std::size_t needing, std::size_t checked, std::size_t missingLibraries) {
  // For example, (1, 5, 2) gives "1 of 5 courses needs libraries you don't have; 2 different
  // libraries are missing".
  return std::to_string(needing) + " of " + std::to_string(checked) + (checked == 1 ? " course " : " courses ") +
         (needing == 1 ? "needs" : "need") + " libraries you don't have; " + std::to_string(missingLibraries) +
         (missingLibraries == 1 ? " different library is missing" : " different libraries are missing");
}

std::string courseFileProblemText(CourseFileProblem problem, const std::string& reason) {
  // The system's words are added after ": " only when there are some.
  const auto withReason = [&reason](std::string text) { return reason.empty() ? text : text + ": " + reason; };
  switch (problem) {
    case CourseFileProblem::None: return {};
    case CourseFileProblem::NoRegistryEntry: return "no entry in the game's registry";
    case CourseFileProblem::NoFileNamed: return "the game's registry names no course file";
    case CourseFileProblem::FileMissing: return withReason("course file missing");
    case CourseFileProblem::FileUnreadable: return withReason("course file unreadable");
    case CourseFileProblem::FileShort: return withReason("course file short, read as far as it goes");
  }
  // This is reached only by a value that is none of the listed problems.
  return {};
}

}  // namespace fwx
