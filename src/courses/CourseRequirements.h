#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "courses/CourseTable.h"
#include "courses/LibraryClassifier.h"
#include "platform/Expected.h"
#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/Workspace.h"
#include "text/GameText.h"
#include "text/Lines.h"

// The libraries one installed course needs, as the course window shows them.
namespace fwx {

// Why a course's library list was not read, or not read whole.
enum class CourseFileProblem {
  None,
  NoRegistryEntry,  // the export has no entry for the course
  NoFileNamed,      // the entry names no course file
  FileMissing,      // no file where the entry says
  FileUnreadable,   // the file is there but cannot be read
  FileShort,        // shorter than the header: its libraries are listed as far as it goes
};

struct CourseRequirements {
  GameText courseName;         // as chosen in the main window
  GameText courseFilePath;     // Windows path of the course file; empty when the registry has none
  std::string courseFileDate;  // the course file's date text (UTF-8); empty when it cannot be read
  Lines entries;               // one per library name of the course file, in file order (UTF-8)
  std::size_t missingCount = 0;
  bool librariesRead = false;     // false when the course file's library list could not be read
  std::string missingCaption;     // " 2 Missing Libraries"; empty when the list could not be read
  Lines libraryTable;             // the library list with drive-C file lines as plain paths
  std::vector<Message> messages;  // what the user must be told; the load still finished
  GameTexts missingLibraries;     // the names of the missing entries, in file order
  CourseFileProblem courseFileProblem = CourseFileProblem::None;
  std::string courseFileProblemReason;  // the system's words (UTF-8), for a file missing or unreadable
};

// " 3 Missing Libraries": a blank, the count and its words.
std::string missingLibrariesCaption(std::size_t count);

// What the course window's rules read of the machine apart from the files themselves: one
// fresh export of the Courses key and the library list, as plain values.
struct CourseRegistryData {
  std::vector<Message> messages;  // what could not be read (the export, the library list); checks still run
  Lines installedCourses;         // the installed courses as the main window lists them, from the same export
  CourseTable courseTable;
  Lines libraryTable;
};

// Exports the Courses key to C.Crs.reg in the work folder, then reads the library list (in this
// order: the export's failure is noted first).
CourseRegistryData exportAndReadCourseRegistry(Machine& machine, const Workspace& workspace);

// The Windows paths of every file a check against `data` may read: the course files the course
// table names and the library files of the library table, each once.
Lines filesNamedIn(const CourseRegistryData& data);

// Where a Windows path lies on the host, or why it has no place there.
using HostPathOf = std::function<Expected<std::filesystem::path>(std::string_view windowsPath)>;

// The courses checked against one state of the machine, one after another on one thread. The
// source reads course and library files through `hostPathOf` and nothing else of the machine;
// a library file's date is read once for all courses. `data` must outlive the source.
class CourseRequirementsSource {
 public:
  CourseRequirementsSource(const CourseRegistryData& data, const Lines& installedLibraries, HostPathOf hostPathOf);
  CourseRequirementsSource(const CourseRequirementsSource&) = delete;
  CourseRequirementsSource& operator=(const CourseRequirementsSource&) = delete;

  const std::vector<Message>& messages() const { return data_.messages; }
  const Lines& libraryTable() const { return data_.libraryTable; }
  const Lines& installedCourses() const { return data_.installedCourses; }

  // The course window's answer for one course of the main window's list: its file found
  // through the export, the library names of its header, each classified and dated. The
  // result holds no library table and only the messages of this course.
  CourseRequirements requirementsOf(const std::string& chosenCourse) const;

 private:
  Expected<std::string> libraryFileDate(const std::string& windowsPath) const;
  void listLibraries(const Lines& names, CourseRequirements& course) const;

  const CourseRegistryData& data_;
  HostPathOf hostPathOf_;
  CourseFileIndex courseFiles_;
  LibraryClassifier classifier_;
  mutable std::unordered_map<std::string, Expected<std::string>> libraryFileDates_;
};

// Exports the game's Courses key afresh to C.Crs.reg in the work folder (complete before it is
// read), finds the chosen course's file, reads the library names of its header and classifies
// each against the installed libraries, the stock names and the library list L.List.csv.
// Nothing of the machine changes but the export file.
CourseRequirements loadCourseRequirements(Machine& machine, const Workspace& workspace, const std::string& chosenCourse,
                                          const Lines& installedLibraries);

}  // namespace fwx
