#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Machine.h"
#include "platform/Messages.h"
#include "session/Workspace.h"
#include "text/Lines.h"

// The details of one installed library, as the library properties window shows them: its
// name, its file's date and its file's path, found through the library list L.List.csv.
// Unlike the course window, this accepts a library file on any drive.
namespace fwx {

inline constexpr const char* kStockLibraryFileText = "STOCK LIBRARY FILE";

// The line right after the first line equal to `library`, searched from the first line to
// the second-last; nothing when no such line exists.
std::optional<std::string> libraryFileLine(const Lines& libraryList, const std::string& library);

// A file line begins with "Filename" in exactly that case.
bool isLibraryFileLine(std::string_view line);

// The path of a file line: everything after "Filename=", without double quotes, backslashes
// undoubled (after a backslash, the character that follows is skipped).
std::string libraryFilePathOfLine(std::string_view fileLine);

struct LibraryProperties {
  std::string nameCaption;        // the library name, or "STOCK LIBRARY FILE"
  std::string dateText;           // the file's date text (UTF-8); empty for a stock library or an unreadable file
  std::string path;               // the file's Windows path; empty for a stock library
  std::vector<Message> messages;  // what the user must be told
};

LibraryProperties loadLibraryProperties(const Machine& machine, const Workspace& workspace, const std::string& library);

}  // namespace fwx
