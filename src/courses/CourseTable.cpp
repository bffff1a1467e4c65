#include "courses/CourseTable.h"

#include "courses/Backslashes.h"
#include "inventory/CourseInventory.h"

namespace fwx {

namespace {

constexpr std::string_view kQuotedName = "\"Name\"";
constexpr std::string_view kQuotedFilename = "\"Filename\"";

// Characters `first` (counted from 1) up to the second-last of the line.
std::string innerValue(std::string_view line, std::size_t first) {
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
    if (line.find(kQuotedFilename) != std::string::npos) {
      table.push_back({CourseTableEntry::Kind::FilePath, courseFilePathOfLine(line)});
    }
  }
  return table;
}

CourseFileLookup findCourseFile(const CourseTable& table, const std::string& chosenCourse) {
  auto nameAt = table.end();
  for (auto it = table.begin(); it != table.end() && nameAt == table.end(); ++it) {
    if (it->kind == CourseTableEntry::Kind::Name && it->text == chosenCourse) nameAt = it;
  }
  // The main window lists names without ", > and \; a name that had them is found cleaned.
  for (auto it = table.begin(); it != table.end() && nameAt == table.end(); ++it) {
    if (it->kind == CourseTableEntry::Kind::Name && cleanCourseName(it->text) == chosenCourse) nameAt = it;
  }
  CourseFileLookup lookup;
  if (nameAt == table.end()) return lookup;
  lookup.tableName = nameAt->text;
  const auto next = nameAt + 1;
  if (next == table.end() || next->kind != CourseTableEntry::Kind::FilePath) {
    lookup.outcome = CourseFileLookup::Outcome::NoFileLine;
    return lookup;
  }
  lookup.outcome = CourseFileLookup::Outcome::Found;
  lookup.filePath = next->text;
  return lookup;
}

}  // namespace fwx
