#pragma once

#include "text/Lines.h"

// The library list file L.List.csv, made from the export of the game's Libraries key: per name
// line its value, per file line the whole line, both without double quotes, in export order.
// A library's file line follows its name line; backslashes stay doubled as exported.
namespace fwx {

Lines libraryListFromExport(const Lines& exportLines);

// The installed library names: the lines of the library list that do not contain "Filename".
Lines installedLibraryNames(const Lines& libraryList);

}  // namespace fwx
