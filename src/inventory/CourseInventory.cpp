#include "inventory/CourseInventory.h"

#include "inventory/ExportLines.h"

namespace fwx {

Lines courseNameValues(const Lines& exportLines) {
  Lines values;
  for (const auto& line : exportLines) {
    if (isNameLine(line)) values.push_back(nameLineValue(line));
  }
  return values;
}

Lines withoutImmediateRepeats(const Lines& lines) {
  Lines kept;
  std::string_view previous;
  for (const auto& line : lines) {
    if (line != previous) kept.push_back(line);
    previous = line;
  }
  return kept;
}

std::string cleanCourseName(std::string_view name) { return withoutCharacters(name, "\">\\"); }

Lines installedCoursesFromExport(const Lines& exportLines) {
  Lines courses = withoutImmediateRepeats(courseNameValues(exportLines));
  for (auto& course : courses) course = cleanCourseName(course);
  return courses;
}

}  // namespace fwx
