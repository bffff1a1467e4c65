#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "courses/CourseTable.h"
#include "platform/Machine.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "startup/Workspace.h"

// The libraries one installed course needs, as the course window shows them.
namespace fwx {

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
};

// " 3 Missing Libraries": a blank, the count and its words.
std::string missingLibrariesCaption(std::size_t count);

// Exports the game's Courses key afresh to C.Crs.reg in the work folder (complete before it is
// read), finds the chosen course's file, reads the library names of its header and classifies
// each against the installed libraries, the stock names and the library list L.List.csv.
// Nothing of the machine changes but the export file.
CourseRequirements loadCourseRequirements(Machine& machine, const Workspace& workspace,
                                          const std::string& chosenCourse, const Lines& installedLibraries);

}  // namespace fwx
