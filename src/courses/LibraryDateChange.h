#pragma once

#include <string>

#include "filetime/DateChangeRequest.h"
#include "text/Lines.h"

// What a double-click on a course-window entry hands to the date changer (the current date is
// the entry's text after its first " - "), or why it refuses.
namespace fwx {

inline constexpr const char* kMissingLibraryMessage = "YOU DONT HAVE THE LIBRARY, CLUELESS !!";
inline constexpr const char* kStockLibraryMessage = "SORRY YOU CANT ALTER DATES ON A STOCK LIBRARY";

struct DateChangeDecision {
  std::string refusal;  // the message to show instead; empty when the date changer opens
  DateChangeRequest request;
};

// A missing entry, a stock entry, and an entry with no date (a known name the library table
// does not hold) are refused: none of them has a file to date. A dated entry's name ends at
// its first " - "; its path is the line after the last table line equal to that name, each
// such following line being passed over in the search.
// `entry` is a course-window entry (UTF-8, see datedEntry).
DateChangeDecision dateChangeFor(const std::string& entry, const Lines& libraryTable);

}  // namespace fwx
