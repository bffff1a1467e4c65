#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "courses/CourseRequirements.h"
#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/Workspace.h"
#include "text/GameText.h"
#include "text/Lines.h"

// The library check: every installed course at once, by the course window's own rules, and
// which missing library is needed by the most courses.
namespace fwx {

// A course the check lists: one that lacks a library, or whose file could not be read whole.
struct CheckedCourse {
  GameText name;                 // as the main window lists it
  GameText courseFilePath;       // Windows path; empty when the registry names none
  GameTexts missingLibraries;    // as the course window marks them missing, in file order
  std::size_t missingCount = 0;  // the course window's missing count
  CourseFileProblem problem = CourseFileProblem::None;
  std::string problemReason;  // the system's words (UTF-8), when it has any
  bool operator==(const CheckedCourse&) const = default;
};

// A library that some course needs and this machine lacks. The count is of courses that need
// it, not of courses it makes playable: a course that lacks two libraries needs both.
struct MissingLibrary {
  GameText name;
  std::size_t courses = 0;  // how many courses need it
  GameTexts installedAs;    // installed libraries of the same name but for case, blanks, punctuation
  std::size_t rank = 0;     // its place in the ranking: 1 for the library needed by the most courses
  bool operator==(const MissingLibrary&) const = default;
};

struct LibraryCheckReport {
  std::size_t coursesChecked = 0;                // every installed course, each name once
  std::size_t coursesNeedingLibraries = 0;       // those with at least one missing library
  std::vector<CheckedCourse> listedCourses;      // in the order checked
  std::vector<MissingLibrary> missingLibraries;  // most needed first
  std::vector<Message> messages;                 // the export or the library list could not be read
  bool cancelled = false;                        // stopped before the last course: nothing listed
};

// Between the thread that checks and the one that watches it.
struct LibraryCheckProgress {
  std::atomic<bool> cancelRequested{false};
  std::atomic<std::size_t> coursesDone{0};
  std::atomic<std::size_t> coursesTotal{0};
  // Runs on the checking thread before each course; tests hold the check here.
  std::function<void()> beforeEachCourse;
};

// Everything the check reads of the machine, read on the interface thread as plain values: one
// export of the Courses key, the library list, and the host path of every course and library
// file the check may open. The check itself runs on another thread over a const copy and never
// touches the machine, whose registry copy and export cache belong to the interface thread.
struct LibraryCheckInput {
  CourseRegistryData registry;
  Lines installedLibraries;
  std::unordered_map<std::string, Expected<std::filesystem::path>> hostPaths;  // by Windows path
};

// Exports the Courses key to C.Crs.reg, reads the library list and maps every file they name.
LibraryCheckInput exportAndReadLibraryCheckInput(Machine& machine, const Workspace& workspace,
                                                 Lines installedLibraries);

// Every installed course's file header (read-only), each course classified as the course
// window does it against the installed libraries. Stops at the next course once a cancel is
// asked for. Safe on any thread: it reads the input and the files at its host paths only.
LibraryCheckReport runLibraryCheck(const LibraryCheckInput& input, LibraryCheckProgress& progress);

// What the check lists of one course's requirements; nothing for a course that plays.
bool isListed(const CourseRequirements& requirements);
CheckedCourse checkedCourse(const CourseRequirements& requirements);

// Each missing name with the number of courses that need it (a course counts once), most
// needed first, equal counts by name (letter case aside, then exactly), and its place in that
// order. Each gets the installed libraries (and the game's stock names) it is alike to.
std::vector<MissingLibrary> rankMissingLibraries(const std::vector<CheckedCourse>& courses,
                                                 const Lines& installedLibraries);

// How a library name reads in the check's lists: a name of no characters (two separators in a
// row in a course file) would otherwise be an invisible entry.
GameText libraryNameAsShown(const GameText& name);

// "12 of 340 courses need libraries you don't have; 7 different libraries are missing", with
// the singular where a count is 1 ("1 of 1 course needs ...; 1 different library is missing").
std::string libraryCheckSummary(std::size_t needing, std::size_t checked, std::size_t missingLibraries);

// Why a course's libraries were not read whole, in a few words.
std::string courseFileProblemText(CourseFileProblem problem, const std::string& reason);

}  // namespace fwx
