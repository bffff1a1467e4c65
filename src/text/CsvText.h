#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tables saved for spreadsheets: comma-separated values as RFC 4180 writes them. A field that
// holds a comma, a double quote, a line break or blanks at either end is put in double quotes,
// with each double quote in it doubled; every record ends in CR LF.
namespace fwx {

using CsvRecord = std::vector<std::string>;

// A field that a spreadsheet would take for a formula (beginning with =, +, -, @, a tab or a
// carriage return) gets a leading apostrophe, so that a name from a downloaded course file can
// never run as one when the table is opened.
std::string spreadsheetSafeField(std::string_view field);

std::string csvField(std::string_view field);
std::string csvText(const std::vector<CsvRecord>& records);

}  // namespace fwx
