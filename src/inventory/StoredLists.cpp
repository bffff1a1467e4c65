/*
 * Turns the "*.csv" files of the list folder into stored-list entries and back. storedListEntry
 * builds the shown UTF-8 text from a Windows-1252 name and a date, and playerOfStoredListEntry
 * recovers the name part. listCourseListFiles keeps only files whose names survive that round trip
 * and reports the rest as unusable, with the kept names sorted case-insensitively and ties broken
 * by byte order.
 */
#include "inventory/StoredLists.h"

#include <algorithm>
#include <system_error>

#include "platform/Expected.h"
#include "platform/files/FileError.h"
#include "text/Cp1252.h"

namespace fwx {
namespace fs = std::filesystem;

std::string storedListEntry(std::string_view fileName, std::string_view dateText) {
  // Only the part before the first "." is kept, and a name without "." is kept whole;
  // "Carl.old.csv" gives "Carl", two blanks, then the date.
  std::string entry = cp1252ToUtf8(fileName.substr(0, fileName.find('.')));
  entry.reserve(entry.size() + 2 + dateText.size());
  entry.append("  ").append(dateText);
  return entry;
}

std::string playerOfStoredListEntry(std::string_view entry) { return utf8ToCp1252(entry.substr(0, entry.find("  "))); }

namespace {

bool endsWithCsv(std::string_view name) {
  // The name must be longer than the suffix, so a file named just ".csv" is not listed.
  return name.size() > 4 && sameNameIgnoringCase(name.substr(name.size() - 4), ".csv");
}

std::string folded(std::string_view name) {
  std::string out(name);
  for (auto& c : out) {
    // Folds ASCII letters only; bytes above 0x7F stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

// Whether the file's name comes back as itself from its entry: the entry holds the name in
// Windows-1252, and View List, <<ADD and COMPARE find the file again from the entry's player.
bool entryFindsFile(const std::string& hostName, const std::string& name) {
  // A host name that does not come back unchanged from its Windows-1252 form could not be found
  // again from an entry.
  if (cp1252ToUtf8(name) != hostName) return false;
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    return false;
  }
  const std::string_view player = std::string_view(name).substr(0, name.find('.'));
  // Two blanks inside the player part would cut the player short when playerOfStoredListEntry
  // splits the entry at its first two blanks.
  return player.find("  ") == std::string_view::npos;
}

// The name as a message can show it: characters Windows-1252 lacks and control characters as '?'.
std::string shownName(const std::string& hostName) {
  std::string shown = utf8ToCp1252(hostName);
  for (auto& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  return shown;
}

}  // namespace

std::string unusableListMessage(std::string_view shownName) {
  return "The file " + std::string(shownName) +
         " in the list folder is not listed: its name cannot be written in the list, so no entry could open it.";
}

Expected<CourseListFiles> listCourseListFiles(const fs::path& listFolder) {
  CourseListFiles files;
  std::error_code ec;
  // A listing error ends the loop and is reported after it; an error reading one file's type only
  // skips that file.
  for (fs::directory_iterator it(listFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string hostName = it->path().filename().string();
    std::error_code typeError;
    if (!endsWithCsv(hostName) || !it->is_regular_file(typeError)) continue;
    std::string name = utf8ToCp1252(hostName);
    if (entryFindsFile(hostName, name)) {
      files.names.push_back(std::move(name));
    } else {
      files.unusable.push_back(shownName(hostName));
    }
  }
  if (ec) return readFailure("Cannot list the folder", listFolder, ec);
  std::sort(files.names.begin(), files.names.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = folded(a);
    const std::string fb = folded(b);
    // Names that fold alike fall back to byte order, so "Amy.csv" comes before "amy.csv".
    return fa != fb ? fa < fb : a < b;
  });
  std::sort(files.unusable.begin(), files.unusable.end());
  return files;
}

}  // namespace fwx
