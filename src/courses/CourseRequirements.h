#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "courses/CourseTable.h"
#include "courses/LibraryClassifier.h"
#include "platform/Machine.h"
#include "platform/Messages.h"
#include "platform/Expected.h"
#include "session/Workspace.h"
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
  std::string courseName;      // as chosen in the main window
  std::string courseFilePath;  // Windows path of the course file; empty when the registry has none
  std::string courseFileDate;  // the course file's date text (UTF-8); empty when it cannot be read
  Lines entries;               // one per library name of the course file, in file order (UTF-8)
  std::size_t missingCount = 0;
  bool librariesRead = false;  // false when the course file's library list could not be read
  std::string missingCaption;  // " 2 Missing Libraries"; empty when the list could not be read
  Lines libraryTable;              // the library list with drive-C file lines as plain paths
  std::vector<Note> notes;     // what the user must be told; the load still finished
  Lines missingLibraries;      // the names (8-bit) of the missing entries, in file order
  CourseFileProblem courseFileProblem = CourseFileProblem::None;
  std::string courseFileProblemReason;  // the system's words, for a file missing or unreadable
};

// " 3 Missing Libraries": a blank, the count and its words.
std::string missingLibrariesCaption(std::size_t count);

// What the courses checked against one state of the machine share: one fresh export of the
// Courses key, the library list and the installed libraries. Courses are checked one after
// another on one thread; a library file's date is read once for all of them.
class CourseRequirementsSource {
 public:
  // Exports the Courses key to C.Crs.reg in the work folder and reads the library list.
  CourseRequirementsSource(Machine& machine, const Workspace& workspace, const Lines& installedLibraries);
  CourseRequirementsSource(const CourseRequirementsSource&) = delete;
  CourseRequirementsSource& operator=(const CourseRequirementsSource&) = delete;

  // What could not be read (the export, the library list); the checks still run.
  const std::vector<Note>& notes() const { return notes_; }
  const Lines& libraryTable() const { return libraryTable_; }
  // The installed courses as the main window lists them, made from the same export.
  const Lines& installedCourses() const { return installedCourses_; }

  // The course window's answer for one course of the main window's list: its file found
  // through the export, the library names of its header, each classified and dated. The
  // result holds no library table and only the notes of this course.
  CourseRequirements requirementsOf(const std::string& chosenCourse) const;

 private:
  Expected<std::string> libraryFileDate(const std::string& windowsPath) const;
  void listLibraries(const Lines& names, CourseRequirements& course) const;

  // In this order: the export is made (and its failure noted) before the library list is read.
  const Machine& machine_;
  std::vector<Note> notes_;
  Lines installedCourses_;
  CourseTable courseTable_;
  Lines libraryTable_;
  CourseFileIndex courseFiles_;
  LibraryClassifier classifier_;
  mutable std::unordered_map<std::string, Expected<std::string>> libraryFileDates_;
};

// Exports the game's Courses key afresh to C.Crs.reg in the work folder (complete before it is
// read), finds the chosen course's file, reads the library names of its header and classifies
// each against the installed libraries, the stock names and the library list L.List.csv.
// Nothing of the machine changes but the export file.
CourseRequirements loadCourseRequirements(Machine& machine, const Workspace& workspace,
                                          const std::string& chosenCourse, const Lines& installedLibraries);

}  // namespace fwx
