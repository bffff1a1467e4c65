/*
 * Builds the course window's library table from the library list line by line, and tells a path
 * line from other lines.
 */
#include "courses/LibraryTable.h"

#include "courses/Backslashes.h"

namespace fwx {

namespace {

// The line must begin with a doubled backslash after the drive, as the list stores it.
constexpr std::string_view kDriveCFileLine = "Filename=C:\\\\";
constexpr std::size_t kFileLinePrefixLength = 9;  // "Filename="

}  // namespace

Lines libraryTableFromList(const Lines& libraryList) {
  Lines table;
  table.reserve(libraryList.size());
  for (const auto& line : libraryList) {
    if (line.starts_with(kDriveCFileLine)) {
      // "Filename=" is dropped and the backslashes are halved, so Filename=C:\\Golf\\a.clb becomes
      // C:\Golf\a.clb.
      table.push_back(undoubleBackslashes(std::string_view(line).substr(kFileLinePrefixLength)));
    } else {
      table.push_back(line);
    }
  }
  return table;
}

// Any drive letter passes here, but file lines on other drives keep their "Filename=" prefix and
// so fail.
bool isLibraryPathLine(std::string_view line) { return line.size() >= 3 && line.substr(1, 2) == ":\\"; }

}  // namespace fwx
