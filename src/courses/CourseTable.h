#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/Lines.h"

// The course table, made from the export of the game's Courses key: per course its name and,
// right after it, its file path, in export order. A line holding "Name" (with its quotes,
// anywhere) gives the name: the line from its 9th character up to its second-last, which is
// the quoted value without its quotes. A line holding "Filename" gives the path: from its 13th
// character up to its second-last, with backslashes undoubled. A line holding both gives both,
// name first; every other line is skipped.
namespace fwx {

struct CourseTableEntry {
  enum class Kind { Name, FilePath };
  Kind kind;
  std::string text;
  bool operator==(const CourseTableEntry&) const = default;
};

using CourseTable = std::vector<CourseTableEntry>;

std::string courseNameOfLine(std::string_view line);
std::string courseFilePathOfLine(std::string_view line);
CourseTable courseTableFromExport(const Lines& exportLines);

// Where the chosen course of the main window's list leads in the course table.
struct CourseFileLookup {
  enum class Outcome { Found, NoEntry, NoFileLine };
  Outcome outcome = Outcome::NoEntry;
  std::string tableName;  // the table's spelling of the course, when it has an entry
  std::string filePath;   // the Windows path of the course file, when found
};

// The first name entry equal to `chosenCourse` decides; when there is none, the first whose
// name equals it once cleaned as the main window cleans course names (without ", > and \).
// The course's file path is the entry right after its name, when that entry is a path.
CourseFileLookup findCourseFile(const CourseTable& table, const std::string& chosenCourse);

// The same look-up, for many courses of one table: each name is found at once instead of by a
// walk through the table. The table must outlive the index.
class CourseFileIndex {
 public:
  explicit CourseFileIndex(const CourseTable& table);
  CourseFileLookup find(const std::string& chosenCourse) const;

 private:
  const CourseTable& table_;
  // The position of the first name entry of each name, and of each cleaned name.
  std::unordered_map<std::string, std::size_t> firstByName_;
  std::unordered_map<std::string, std::size_t> firstByCleanedName_;
};

}  // namespace fwx
