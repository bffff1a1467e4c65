/*
 * Builds the course table from the lines of the Courses export and leads a chosen course to its
 * file path. courseTableFromExport cuts each value from a marker line at a fixed character offset.
 * CourseFileIndex records where each name, and each cleaned name, first appears, so find reaches
 * an entry without a walk and then reads the entry right after it. findCourseFile builds a fresh
 * index on every call.
 */
#include "courses/CourseTable.h"

#include "courses/Backslashes.h"
#include "inventory/CourseInventory.h"

namespace fwx {

namespace {

constexpr std::string_view kQuotedName = "\"Name\"";
constexpr std::string_view kQuotedFilename = "\"Filename\"";

// Characters `first` (counted from 1) up to the second-last of the line.
std::string innerValue(std::string_view line, std::size_t first) {
  // A line of `first` characters or fewer yields an empty value, which also keeps the substr start
  // inside the line. For example, "Name"="Ab" has 11 characters: from position 8 it takes 11 - 9 =
  // 2 characters, which gives Ab.
  if (line.size() <= first) return {};
  return std::string(line.substr(first - 1, line.size() - first));
}

}  // namespace

std::string courseNameOfLine(std::string_view line) { return innerValue(line, 9); }

std::string courseFilePathOfLine(std::string_view line) { return undoubleBackslashes(innerValue(line, 13)); }

CourseTable courseTableFromExport(const Lines& exportLines) {
  CourseTable table;
  for (const auto& line : exportLines) {
    if (line.find(kQuotedName) != std::string::npos) {
      table.push_back({CourseTableEntry::Kind::Name, courseNameOfLine(line)});
    }
    // This is not an else: a line holding both markers adds a name entry and then a path entry.
    if (line.find(kQuotedFilename) != std::string::npos) {
      table.push_back({CourseTableEntry::Kind::FilePath, courseFilePathOfLine(line)});
    }
  }
  return table;
}

CourseFileLookup findCourseFile(const CourseTable& table, const std::string& chosenCourse) {
  return CourseFileIndex(table).find(chosenCourse);
}

CourseFileIndex::CourseFileIndex(const CourseTable& table) : table_(table) {
  for (std::size_t at = 0; at < table.size(); ++at) {
    if (table[at].kind != CourseTableEntry::Kind::Name) continue;
    // try_emplace keeps the first position of a repeated name, so a later duplicate never
    // overrides the first entry.
    firstByName_.try_emplace(table[at].text, at);
    firstByCleanedName_.try_emplace(cleanCourseName(table[at].text), at);
  }
}

CourseFileLookup CourseFileIndex::find(const std::string& chosenCourse) const {
  CourseFileLookup lookup;
  auto found = firstByName_.find(chosenCourse);
  if (found == firstByName_.end()) {
    // The main window lists names without ", > and \; a name that had them is found cleaned.
    found = firstByCleanedName_.find(chosenCourse);
    if (found == firstByCleanedName_.end()) return lookup;
  }
  const std::size_t nameAt = found->second;
  lookup.tableName = table_[nameAt].text;
  // A name that is last in the table, or that is followed by another name, has no file. tableName
  // is already set, so the caller still gets the table's spelling.
  if (nameAt + 1 == table_.size() || table_[nameAt + 1].kind != CourseTableEntry::Kind::FilePath) {
    lookup.outcome = CourseFileLookup::Outcome::NoFileLine;
    return lookup;
  }
  lookup.outcome = CourseFileLookup::Outcome::Found;
  lookup.filePath = table_[nameAt + 1].text;
  return lookup;
}

}  // namespace fwx
