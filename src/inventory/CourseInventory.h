#pragma once

#include <string>
#include <string_view>

#include "text/Lines.h"

// The installed courses, made from the export of the game's Courses key: the value of every
// name line; a line equal to the one right before it dropped (the first compared with an empty
// line); then the characters ", > and \ removed from each name. Dropping comes first, so two
// names that only become equal through the cleaning both stay.
namespace fwx {

Lines courseNameValues(const Lines& exportLines);
Lines withoutImmediateRepeats(const Lines& lines);
std::string cleanCourseName(std::string_view name);
Lines installedCoursesFromExport(const Lines& exportLines);

}  // namespace fwx
