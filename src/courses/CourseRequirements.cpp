/*
 * Works out which library files a chosen course needs and whether each one is present and dated.
 * exportAndReadCourseRegistry exports the Courses key to a work file and reads the library list,
 * collecting messages instead of failing. CourseRequirementsSource looks the course up in that
 * table, reads its file's header, and sorts each library named there into dated, stock, missing or
 * unlisted, caching file dates by path. loadCourseRequirements runs this whole path for one course
 * and puts the source's messages ahead of the course's own.
 */
#include "courses/CourseRequirements.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "courses/LibraryRegion.h"
#include "courses/LibraryTable.h"
#include "inventory/CourseInventory.h"
#include "platform/files/FileDates.h"
#include "platform/files/FileError.h"
#include "platform/files/FileSpellings.h"
#include "platform/registry/KeyExportFile.h"

namespace fwx {

namespace {

// Written and read under this one spelling; an old export in another case ("C.crs.reg", as
// other copies spell it) is removed first.
constexpr const char* kCourseExportFile = "C.Crs.reg";
constexpr const char* kLibraryListFile = "L.List.csv";

// A fresh export of the Courses key: the course table and the main window's course names made
// from it; nothing (and a message) when it fails.
CourseTable exportedCourseTable(Machine& machine, const Workspace& workspace, std::vector<Message>& messages,
                                Lines& installedCourses) {
  const std::string windowsFile = workspace.workFile(kCourseExportFile);
  const Expected<ExportedKey> exported = exportKeyLines(machine, kCoursesKey, windowsFile);
  if (!exported) {
    messages.push_back(
        {"The game's courses cannot be exported to " + windowsFile + ", so the course's library files are not listed.",
         exported.error().message});
    // On failure installedCourses is left untouched and an empty table is returned.
    return {};
  }
  installedCourses = installedCoursesFromExport(exported->lines);
  return courseTableFromExport(exported->lines);
}

Lines libraryList(const Machine& machine, const Workspace& workspace, std::vector<Message>& messages) {
  const std::string windowsFile = workspace.workFile(kLibraryListFile);
  auto path = hostPathOf(machine, windowsFile);
  auto lines = path ? readTextLines(*path, kRegistryFileLimit) : failure(path.error());
  // An unmappable path and a failed read produce the same message, and in both cases an empty list
  // goes on to libraryTableFromList.
  if (!lines) {
    messages.push_back({"The library list cannot be read (" + windowsFile + "), so no library is shown with its date.",
                        lines.error().message});
    return {};
  }
  return std::move(*lines);
}

// The date text of the file at a Windows path, or the reason there is none. A folder of that
// name is no file: it has nothing to play or to date.
Expected<std::string> fileDateText(const HostPathOf& hostPathOf, const std::string& windowsPath) {
  auto path = hostPathOf(windowsPath);
  if (!path) return failure(path.error());
  // A folder is refused even though it has a modification time. If is_directory itself fails (ec
  // set), it returns false and the date read decides the outcome.
  if (std::error_code ec; std::filesystem::is_directory(*path, ec)) {
    return readFailure("Cannot read the date of", *path, std::make_error_code(std::errc::is_a_directory));
  }
  auto modified = lastModified(*path);
  if (!modified) return failure(modified.error());
  return dateTimeText(*modified);
}

// The course file's first bytes, or nothing (and a message) when it cannot be read.
std::optional<std::string> courseHeader(const HostPathOf& hostPathOf, CourseRequirements& course) {
  auto path = hostPathOf(course.courseFilePath.bytes);
  auto bytes = path ? readFileStart(*path, kCourseHeaderLength) : failure(path.error());
  if (!bytes) {
    std::error_code ec;
    // symlink_status counts anything present at the path, even a dangling link, as unreadable. An
    // unmappable path or nothing at the path counts as missing.
    const bool there =
        path && std::filesystem::symlink_status(*path, ec).type() != std::filesystem::file_type::not_found;
    course.courseFileProblem = there ? CourseFileProblem::FileUnreadable : CourseFileProblem::FileMissing;
    course.courseFileProblemReason = bytes.error().message;
    course.messages.push_back({"The course file of " + course.courseName.bytes + " cannot be read (" +
                                   course.courseFilePath.bytes + "), so its library files are not listed.",
                               bytes.error().message});
    return std::nullopt;
  }
  // A short file is still returned, and its libraries are listed from the bytes that were read.
  // For example, a 10-byte file gets the reason "only 10 bytes".
  if (bytes->size() < kCourseHeaderLength) {
    course.courseFileProblem = CourseFileProblem::FileShort;
    course.courseFileProblemReason = "only " + std::to_string(bytes->size()) + " bytes";
    course.messages.push_back({"The course file " + course.courseFilePath.bytes + " is only " +
                               std::to_string(bytes->size()) +
                               " bytes long; its library files are listed as far as it goes."});
  }
  return std::move(*bytes);
}

// Keeps entries, missingLibraries and missingCount in step, adding one for each name listed.
void addMissing(const std::string& name, CourseRequirements& course) {
  course.entries.push_back(missingEntry(name));
  course.missingLibraries.push_back({name});
  ++course.missingCount;
}

}  // namespace

// For 3 this gives " 3 Missing Libraries", including the leading space.
std::string missingLibrariesCaption(std::size_t count) {
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about " " + std::string.
  std::string caption = " ";
  caption += std::to_string(count);
  caption += " Missing Libraries";
  return caption;
}

CourseRegistryData exportAndReadCourseRegistry(Machine& machine, const Workspace& workspace) {
  CourseRegistryData data;
  data.courseTable = exportedCourseTable(machine, workspace, data.messages, data.installedCourses);
  data.libraryTable = libraryTableFromList(libraryList(machine, workspace, data.messages));
  return data;
}

// Returns each Windows path once, in first-seen order: course file paths first, then library path
// lines. The set drops repeats across both groups.
Lines filesNamedIn(const CourseRegistryData& data) {
  std::unordered_set<std::string> seen;
  Lines files;
  const auto add = [&](const std::string& windowsPath) {
    if (seen.insert(windowsPath).second) files.push_back(windowsPath);
  };
  for (const auto& entry : data.courseTable) {
    if (entry.kind == CourseTableEntry::Kind::FilePath) add(entry.text);
  }
  // A library is dated from the path line after its name: every path line of the table.
  for (const auto& line : data.libraryTable) {
    if (isLibraryPathLine(line)) add(line);
  }
  return files;
}

// courseFiles_ and classifier_ are built from data_, so data_ must be declared before them in the
// class.
CourseRequirementsSource::CourseRequirementsSource(const CourseRegistryData& data, const Lines& installedLibraries,
                                                   HostPathOf hostPathOf)
    : data_(data),
      hostPathOf_(std::move(hostPathOf)),
      courseFiles_(data_.courseTable),
      classifier_(installedLibraries, data_.libraryTable) {}

// Each path's result, failure included, is cached, so a library shared by many courses is dated
// only once. Filling the map from a const method requires libraryFileDates_ to be mutable.
Expected<std::string> CourseRequirementsSource::libraryFileDate(const std::string& windowsPath) const {
  auto known = libraryFileDates_.find(windowsPath);
  if (known == libraryFileDates_.end()) {
    known = libraryFileDates_.emplace(windowsPath, fileDateText(hostPathOf_, windowsPath)).first;
  }
  return known->second;
}

void CourseRequirementsSource::listLibraries(const Lines& names, CourseRequirements& course) const {
  for (const auto& name : names) {
    const LibraryClass found = classifier_.classify(name);
    // Only Dated libraries touch the disk; the other three kinds are entered from the
    // classification alone.
    switch (found.kind) {
      case LibraryClass::Kind::Dated:
        if (auto date = libraryFileDate(found.filePath)) {
          course.entries.push_back(datedEntry(name, *date));
        } else {
          // A registered file that is gone is as good as missing: there is nothing to play or date.
          addMissing(name, course);
          course.messages.push_back({"The library " + name + " is registered with the file " + found.filePath +
                                         ", which is missing or unreadable; it is listed as missing.",
                                     date.error().message});
        }
        break;
      case LibraryClass::Kind::Stock: course.entries.push_back(stockEntry(name)); break;
      case LibraryClass::Kind::Missing: addMissing(name, course); break;
      case LibraryClass::Kind::Unlisted: course.entries.push_back(unmarkedEntry(name)); break;
    }
  }
}

// Returns early with only the name, a problem and a message when the registry has no entry, names
// no file, or the header cannot be read. librariesRead and missingCaption are set only after the
// libraries have been listed.
CourseRequirements CourseRequirementsSource::requirementsOf(const std::string& chosenCourse) const {
  CourseRequirements course;
  course.courseName = {chosenCourse};
  const CourseFileLookup lookup = courseFiles_.find(chosenCourse);
  switch (lookup.outcome) {
    case CourseFileLookup::Outcome::NoEntry:
      course.courseFileProblem = CourseFileProblem::NoRegistryEntry;
      course.messages.push_back({"The game's registry has no entry for the course " + chosenCourse +
                                 ", so its library files are not listed."});
      return course;
    case CourseFileLookup::Outcome::NoFileLine:
      course.courseFileProblem = CourseFileProblem::NoFileNamed;
      course.messages.push_back({"The game's registry names no file for the course " + chosenCourse +
                                 ", so its library files are not listed."});
      return course;
    case CourseFileLookup::Outcome::Found: break;
  }
  course.courseFilePath = {lookup.filePath};
  const auto header = courseHeader(hostPathOf_, course);
  if (!header) return course;
  // A failed date read leaves courseFileDate as it was and adds no message. The libraries are
  // still listed from the header.
  if (auto date = fileDateText(hostPathOf_, course.courseFilePath.bytes)) course.courseFileDate = *date;

  listLibraries(libraryNamesInHeader(*header), course);
  course.librariesRead = true;
  // Computed after listLibraries because addMissing counts the missing libraries as it goes.
  course.missingCaption = missingLibrariesCaption(course.missingCount);
  return course;
}

CourseRequirements loadCourseRequirements(Machine& machine, const Workspace& workspace, const std::string& chosenCourse,
                                          const Lines& installedLibraries) {
  const CourseRegistryData data = exportAndReadCourseRegistry(machine, workspace);
  // Captures machine by reference. source keeps this callable and ends with this call.
  const auto onMachine = [&machine](std::string_view windowsPath) { return hostPathOf(machine, windowsPath); };
  const CourseRequirementsSource source(data, installedLibraries, onMachine);
  CourseRequirements course = source.requirementsOf(chosenCourse);
  course.libraryTable = source.libraryTable();
  // The source's messages go before the course's own, and each group keeps its order.
  course.messages.insert(course.messages.begin(), source.messages().begin(), source.messages().end());
  return course;
}

}  // namespace fwx
