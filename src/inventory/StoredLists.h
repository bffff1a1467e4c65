#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

// The stored course lists: every "*.csv" file of the list folder, shown as the file name up to
// its first ".", two blanks, and the file's date and time.
namespace fwx {

// The entry is UTF-8, as the date text it holds: the name of `fileName` (8-bit) converted.
std::string storedListEntry(std::string_view fileName, std::string_view dateText);

// The player name (8-bit) of a stored-list entry (UTF-8): the text before its first two blanks.
std::string playerOfStoredListEntry(std::string_view entry);

// The "*.csv" file names of the folder (8-bit text, the pattern ignoring case), in the order a
// file list shows them: alphabetical, ignoring case.
Result<std::vector<std::string>> courseListFileNames(const std::filesystem::path& listFolder);

}  // namespace fwx
