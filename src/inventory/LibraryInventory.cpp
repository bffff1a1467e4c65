/*
 * Builds the library list from the export lines of the Libraries key, then reads the installed
 * names back off that list by leaving out its file lines, keeping input order.
 */
#include "inventory/LibraryInventory.h"

#include "inventory/ExportLines.h"

namespace fwx {

Lines libraryListFromExport(const Lines& exportLines) {
  Lines list;
  for (const auto& line : exportLines) {
    if (isNameLine(line)) list.push_back(withoutCharacters(nameLineValueView(line), "\""));
    if (isFilenameLine(line)) list.push_back(withoutCharacters(line, "\""));
  }
  return list;
}

Lines installedLibraryNames(const Lines& libraryList) {
  Lines names;
  for (const auto& line : libraryList) {
    // A name value that itself contains "Filename" is left out as well.
    if (line.find("Filename") == std::string::npos) names.push_back(line);
  }
  return names;
}

}  // namespace fwx
