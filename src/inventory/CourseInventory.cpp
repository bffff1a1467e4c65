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
  // The three steps in one pass, without copying the names between them: a repeat is judged
  // on the value as exported, before its characters are cleaned.
  Lines courses;
  std::string_view previous;
  for (const auto& line : exportLines) {
    if (!isNameLine(line)) continue;
    const std::string_view value = nameLineValueView(line);
    if (value != previous) courses.push_back(cleanCourseName(value));
    previous = value;
  }
  return courses;
}

}  // namespace fwx
