#pragma once

#include <string_view>

#include "text/Lines.h"

// The course window's library table: the lines of the library list L.List.csv in order, with
// each file line on drive C (beginning exactly "Filename=C:\\") turned into a plain path with
// single backslashes. Every other line, a file line on another drive included, stays as it is,
// so in the table a library name is followed by its path only when its file is on drive C.
namespace fwx {

Lines libraryTableFromList(const Lines& libraryList);

// Whether a table line is a file path: its 2nd and 3rd characters are ":\".
bool isLibraryPathLine(std::string_view line);

}  // namespace fwx
