#pragma once

#include <vector>

#include "text/Lines.h"

namespace fwx {

// The courses every player has: each course of the first list, as often as it stands there,
// that occurs at least once in every other list (exact, case-sensitive; blank lines are
// courses too). Repeats in the other lists add nothing. The order is the first list's.
// The first list's courses are hashed once and every other list is looked up in them, so the
// work grows with the total length of the lists.
Lines commonCourses(const std::vector<Lines>& playerLists);
// The same over lists read in place from their files' text (no string made per course).
Lines commonCourses(const std::vector<LineViews>& playerLists);

// The same result by searching each list directly, entry by entry, as the comparison was
// first described. Kept to check the fast one against and to measure it.
Lines commonCoursesByDirectSearch(const std::vector<Lines>& playerLists);

}  // namespace fwx
