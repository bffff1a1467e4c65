/*
 * Builds the lookups that classify needs from the installed libraries and the library table, then
 * sorts one asked-for name into missing, stock, unlisted or dated. It also formats the course
 * window's entries by converting the 8-bit name to UTF-8 and appending a mark. The table must be
 * in the form libraryTableFromList gives, so that a drive-C file line has already become a plain
 * path that isLibraryPathLine accepts.
 */
#include "courses/LibraryClassifier.h"

#include "courses/LibraryTable.h"
#include "text/Cp1252.h"

namespace fwx {

namespace {

constexpr std::string_view kMonterey = "Monterey";

}  // namespace

LibraryClassifier::LibraryClassifier(const Lines& installedLibraries, const Lines& libraryTable)
    : known_(installedLibraries.begin(), installedLibraries.end()), tableEmpty_(libraryTable.empty()) {
  // Stock names join the known set, so they are never Missing even when not installed.
  for (std::string_view stock : kStockNames) known_.emplace(stock);
  lineAfterFirst_.reserve(libraryTable.size());
  for (std::size_t at = 0; at < libraryTable.size(); ++at) {
    // try_emplace keeps the first occurrence of a repeated line, and the last line maps to "". For
    // example, with table {"a", "C:\x.clb", "a", "y"}, "a" maps to "C:\x.clb".
    lineAfterFirst_.try_emplace(libraryTable[at], at + 1 < libraryTable.size() ? libraryTable[at + 1] : std::string());
  }
}

LibraryClass LibraryClassifier::classify(const std::string& name) const {
  if (!known_.contains(name)) return {LibraryClass::Kind::Missing, {}};
  // The stock Monterey is never dated, even when an add-on of that name has a file.
  if (name == kMonterey && !tableEmpty_) return {LibraryClass::Kind::Stock, {}};
  const auto found = lineAfterFirst_.find(name);
  if (found == lineAfterFirst_.end()) return {LibraryClass::Kind::Unlisted, {}};
  // A following line with ":\" as its 2nd and 3rd characters is a path. Anything else after the
  // name (another library name, a file line on another drive, or "") makes the library stock.
  if (isLibraryPathLine(found->second)) return {LibraryClass::Kind::Dated, found->second};
  return {LibraryClass::Kind::Stock, {}};
}

std::string datedEntry(const std::string& name, const std::string& dateText) {
  return cp1252ToUtf8(name) + std::string(kDateMark) + dateText;
}

std::string stockEntry(const std::string& name) { return cp1252ToUtf8(name) + std::string(kStockMark); }

std::string missingEntry(const std::string& name) { return cp1252ToUtf8(name) + std::string(kMissingMark); }

std::string unmarkedEntry(const std::string& name) { return cp1252ToUtf8(name); }

}  // namespace fwx
