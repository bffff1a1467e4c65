#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "text/Lines.h"

// Sorts the library names a course file asks for: installed with a file to date, stock (no
// file to date), missing, or known but not in the library table. Names compare exactly.
namespace fwx {

// The game's own courses and libraries: never reported missing.
inline constexpr std::array<std::string_view, 9> kStockNames = {
    "The Prince Course", "buildings",         "miscellaneous",  "tournament",           "Monterey",
    "Whisperwood Golf",  "stairs & walkways", "walls & fences", "Pasatiempo Golf Club",
};

// The marks an entry of the course window's list carries after the library name.
inline constexpr std::string_view kDateMark = " - ";
inline constexpr std::string_view kStockMark = " <STOCK>";
inline constexpr std::string_view kMissingMark = "   (--> MISSING <--)";

struct LibraryClass {
  enum class Kind {
    Dated,     // known, and its table line is followed by a path: listed with the file's date
    Stock,     // known, in the table without a path after it (and every "Monterey")
    Missing,   // neither installed nor a stock name
    Unlisted,  // known, but not in the library table: listed by its name alone
  };
  Kind kind;
  std::string filePath;  // the Windows path of the library file, for Dated
  bool operator==(const LibraryClass&) const = default;
};

class LibraryClassifier {
 public:
  // `libraryTable` as libraryTableFromList makes it.
  LibraryClassifier(const Lines& installedLibraries, const Lines& libraryTable);

  LibraryClass classify(const std::string& name) const;

 private:
  std::unordered_set<std::string> known_;
  // For each distinct table line, the line after its first occurrence ("" after the last).
  std::unordered_map<std::string, std::string> lineAfterFirst_;
  bool tableEmpty_;
};

// The course window's entries for a library name (8-bit). An entry is UTF-8, as the date text
// a dated one holds, so that every entry of the list is in one encoding.
std::string datedEntry(const std::string& name, const std::string& dateText);
std::string stockEntry(const std::string& name);
std::string missingEntry(const std::string& name);
std::string unmarkedEntry(const std::string& name);

}  // namespace fwx
