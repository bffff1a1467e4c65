#include "courses/CourseRequirements.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "courses/LibraryClassifier.h"
#include "courses/LibraryRegion.h"
#include "courses/LibraryTable.h"
#include "platform/FileDates.h"
#include "platform/FileSpellings.h"

namespace fwx {

namespace {

// Written and read under this one spelling; an old export in another case ("C.crs.reg", as
// other copies spell it) is removed first.
constexpr const char* kCourseExportFile = "C.Crs.reg";
constexpr const char* kLibraryListFile = "L.List.csv";

// The lines of a fresh export of the Courses key; nothing (and a note) when it fails.
Lines exportedCourseLines(Machine& machine, const Workspace& workspace, std::vector<Note>& notes) {
  const std::string windowsFile = workspace.workFile(kCourseExportFile);
  KeyExportLines exported = exportKeyLines(machine, kCoursesKey, windowsFile);
  if (exported.failure != KeyExportLines::Failure::None) {
    notes.push_back({"The game's courses cannot be exported to " + windowsFile +
                         ", so the course's library files are not listed.",
                     exported.reason});
    return {};
  }
  return std::move(exported.lines);
}

Lines libraryList(const Machine& machine, const Workspace& workspace, std::vector<Note>& notes) {
  const std::string windowsFile = workspace.workFile(kLibraryListFile);
  auto path = hostPathOf(machine, windowsFile);
  auto lines = path ? readTextLines(*path, kRegistryFileLimit) : Result<Lines>::failure(path.error());
  if (!lines) {
    notes.push_back({"The library list cannot be read (" + windowsFile + "), so no library is shown with its date.",
                     lines.error()});
    return {};
  }
  return std::move(*lines);
}

// The date text of the file at a Windows path, or the reason there is none. A folder of that
// name is no file: it has nothing to play or to date.
Result<std::string> fileDateText(const Machine& machine, const std::string& windowsPath) {
  auto path = hostPathOf(machine, windowsPath);
  if (!path) return Result<std::string>::failure(path.error());
  if (std::error_code ec; std::filesystem::is_directory(*path, ec)) {
    return Result<std::string>::failure(
        describeFileError("Cannot read the date of", *path, std::make_error_code(std::errc::is_a_directory)));
  }
  auto modified = lastModified(*path);
  if (!modified) return Result<std::string>::failure(modified.error());
  return dateTimeText(*modified);
}

// The course file's first bytes, or nothing (and a note) when it cannot be read.
std::optional<std::string> courseHeader(const Machine& machine, const CourseRequirements& course,
                                        std::vector<Note>& notes) {
  auto path = hostPathOf(machine, course.courseFilePath);
  auto bytes = path ? readFileStart(*path, kCourseHeaderLength) : Result<std::string>::failure(path.error());
  if (!bytes) {
    notes.push_back({"The course file of " + course.courseName + " cannot be read (" + course.courseFilePath +
                         "), so its library files are not listed.",
                     bytes.error()});
    return std::nullopt;
  }
  if (bytes->size() < kCourseHeaderLength) {
    notes.push_back({"The course file " + course.courseFilePath + " is only " + std::to_string(bytes->size()) +
                     " bytes long; its library files are listed as far as it goes."});
  }
  return std::move(*bytes);
}

void listLibraries(const Machine& machine, const Lines& installedLibraries, const Lines& names,
                   CourseRequirements& course) {
  const LibraryClassifier classifier(installedLibraries, course.libraryTable);
  for (const auto& name : names) {
    const LibraryClass found = classifier.classify(name);
    switch (found.kind) {
      case LibraryClass::Kind::Dated:
        if (auto date = fileDateText(machine, found.filePath)) {
          course.entries.push_back(datedEntry(name, *date));
        } else {
          // A registered file that is gone is as good as missing: there is nothing to play or date.
          course.entries.push_back(missingEntry(name));
          ++course.missingCount;
          course.notes.push_back({"The library " + name + " is registered with the file " + found.filePath +
                                      ", which is missing or unreadable; it is listed as missing.",
                                  date.error()});
        }
        break;
      case LibraryClass::Kind::Stock:
        course.entries.push_back(stockEntry(name));
        break;
      case LibraryClass::Kind::Missing:
        course.entries.push_back(missingEntry(name));
        ++course.missingCount;
        break;
      case LibraryClass::Kind::Unlisted:
        course.entries.push_back(unmarkedEntry(name));
        break;
    }
  }
}

}  // namespace

std::string missingLibrariesCaption(std::size_t count) {
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about " " + std::string.
  std::string caption = " ";
  caption += std::to_string(count);
  caption += " Missing Libraries";
  return caption;
}

CourseRequirements loadCourseRequirements(Machine& machine, const Workspace& workspace,
                                          const std::string& chosenCourse, const Lines& installedLibraries) {
  CourseRequirements course;
  course.courseName = chosenCourse;
  const Lines exportLines = exportedCourseLines(machine, workspace, course.notes);
  course.libraryTable = libraryTableFromList(libraryList(machine, workspace, course.notes));
  const CourseFileLookup lookup = findCourseFile(courseTableFromExport(exportLines), chosenCourse);
  switch (lookup.outcome) {
    case CourseFileLookup::Outcome::NoEntry:
      course.notes.push_back({"The game's registry has no entry for the course " + chosenCourse +
                              ", so its library files are not listed."});
      return course;
    case CourseFileLookup::Outcome::NoFileLine:
      course.notes.push_back({"The game's registry names no file for the course " + chosenCourse +
                              ", so its library files are not listed."});
      return course;
    case CourseFileLookup::Outcome::Found:
      break;
  }
  course.courseFilePath = lookup.filePath;
  const auto header = courseHeader(machine, course, course.notes);
  if (!header) return course;
  if (auto date = fileDateText(machine, course.courseFilePath)) course.courseFileDate = *date;

  listLibraries(machine, installedLibraries, libraryNamesInHeader(*header), course);
  course.librariesRead = true;
  course.missingCaption = missingLibrariesCaption(course.missingCount);
  return course;
}

}  // namespace fwx
