#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Expected.h"

// The stored course lists: every "*.csv" file of the list folder, shown as the file name up to
// its first ".", two blanks, and the file's date and time.
namespace fwx {

// The entry is UTF-8, as the date text it holds: the name of `fileName` (8-bit) converted.
std::string storedListEntry(std::string_view fileName, std::string_view dateText);

// The player name (8-bit) of a stored-list entry (UTF-8): the text before its first two blanks.
std::string playerOfStoredListEntry(std::string_view entry);

struct CourseListFiles {
  // The "*.csv" file names of the folder (8-bit text, the pattern ignoring case), in the order a
  // file list shows them: alphabetical, ignoring case.
  std::vector<std::string> names;
  // Files no entry can stand for, as a player can read their names: a name that is not
  // Windows-1252 text (an emoji, bytes that are no UTF-8) or that holds a control character or
  // two blanks in a row would become an entry that opens no file.
  std::vector<std::string> unusable;
};
Expected<CourseListFiles> listCourseListFiles(const std::filesystem::path& listFolder);

// The message for a list file left out of the stored lists.
std::string unusableListMessage(std::string_view shownName);

}  // namespace fwx
