/*
 * Reads L.List.csv through the machine's host path mapping and finds the line after the library's
 * name. That line decides whether the library is stock or has a file. For a file line, the Windows
 * path is extracted and the file's modification time is read. Each failure ends as a message in
 * the result rather than as an error, and nameCaption is set on every path through
 * loadLibraryProperties.
 */
#include "courses/LibraryProperties.h"

#include "platform/files/FileDates.h"
#include "platform/files/TextFile.h"

namespace fwx {

namespace {

constexpr std::string_view kFileLineWord = "Filename";
constexpr std::size_t kFileLinePrefixLength = 9;  // "Filename="

}  // namespace

std::optional<std::string> libraryFileLine(const Lines& libraryList, const std::string& library) {
  // The search stops at the second-last line, so a name found only on the last line has no file
  // line and gives nothing.
  for (std::size_t at = 0; at + 1 < libraryList.size(); ++at) {
    if (libraryList[at] == library) return libraryList[at + 1];
  }
  return std::nullopt;
}

// Only the word is checked, not the "=" after it.
bool isLibraryFileLine(std::string_view line) { return line.starts_with(kFileLineWord); }

std::string libraryFilePathOfLine(std::string_view fileLine) {
  std::string path;
  // A line of "Filename=" or less gives an empty path.
  if (fileLine.size() <= kFileLinePrefixLength) return path;
  const std::string_view text = fileLine.substr(kFileLinePrefixLength);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '"') path += text[at];
    // A backslash is kept and the character after it is skipped, so a doubled backslash in the
    // list becomes one. For example, C:\\Golf\\a.clb becomes C:\Golf\a.clb.
    if (text[at] == '\\') ++at;
  }
  return path;
}

LibraryProperties loadLibraryProperties(const Machine& machine, const Workspace& workspace,
                                        const std::string& library) {
  LibraryProperties properties;
  auto listPath = hostPathOf(machine, workspace.workFile("L.List.csv"));
  // A failed mapping is carried into the same Expected, so one check covers both the mapping and
  // the read.
  auto lines = listPath ? readTextLines(*listPath, kRegistryFileLimit) : failure(listPath.error());
  if (!lines) {
    properties.nameCaption = library;
    properties.messages.push_back(
        {"The library list cannot be read: " + workspace.workFile("L.List.csv"), lines.error().message});
    return properties;
  }
  const Lines& libraryList = *lines;
  const auto fileLine = libraryFileLine(libraryList, library);
  // A name on the last line has no line after it but is still listed, and it is treated as stock
  // below.
  const bool listed = fileLine || (!libraryList.empty() && libraryList.back() == library);
  if (!listed) {
    // The list changed after the main window read it; calling the library stock would be wrong.
    properties.nameCaption = library;
    properties.messages.push_back({"The library " + library +
                                   " is no longer in the library list; RESET in the main window reads the "
                                   "libraries again."});
    return properties;
  }
  // The library is stock when the next line is not a file line, for example another library's
  // name.
  if (!fileLine || !isLibraryFileLine(*fileLine)) {
    properties.nameCaption = kStockLibraryFileText;
    return properties;
  }

  properties.nameCaption = library;
  properties.path = libraryFilePathOfLine(*fileLine);
  auto path = hostPathOf(machine, properties.path);
  // The date is read through the host path; on failure the Windows path is still shown and the
  // date text stays empty.
  auto modified = path ? lastModified(*path) : failure(path.error());
  if (modified) {
    properties.dateText = dateTimeText(*modified);
  } else {
    properties.messages.push_back(
        {"The file of the library " + library + " is missing or unreadable. It is " + properties.path + ".",
         modified.error().message});
  }
  return properties;
}

}  // namespace fwx
