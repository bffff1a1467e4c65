/*
 * Turns a selected course-window entry into either a refusal message or a date-change request. The
 * request carries the library file name, the current date text and the path found in the library
 * table.
 */
#include "courses/LibraryDateChange.h"

#include "courses/LibraryClassifier.h"
#include "text/Cp1252.h"

namespace fwx {

DateChangeDecision dateChangeFor(const std::string& entry, const Lines& libraryTable) {
  DateChangeDecision decision;
  // The missing mark is checked first. After it, an entry without " - " (an unlisted name) gets
  // the stock refusal as well.
  if (entry.find(kMissingMark) != std::string::npos) {
    decision.refusal = kMissingLibraryMessage;
    return decision;
  }
  const std::size_t mark = entry.find(kDateMark);
  if (entry.find(kStockMark) != std::string::npos || mark == std::string::npos) {
    decision.refusal = kStockLibraryMessage;
    return decision;
  }
  // The name goes back to 8-bit text so that it compares equal to the table's lines.
  const std::string name = utf8ToCp1252(std::string_view(entry).substr(0, mark));
  decision.request.libraryFileName = name + ".clb";
  decision.request.currentDateText = entry.substr(mark + kDateMark.size());
  for (std::size_t at = 0; at < libraryTable.size(); ++at) {
    if (libraryTable[at] != name) continue;
    // A later match overwrites an earlier one, so the last match wins. With no match the path
    // stays empty.
    decision.request.path = at + 1 < libraryTable.size() ? libraryTable[at + 1] : std::string();
    ++at;  // the line taken as the path is not searched itself
  }
  return decision;
}

}  // namespace fwx
