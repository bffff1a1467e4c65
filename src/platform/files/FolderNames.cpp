/*
 * Keeps a folder's entry names grouped under a case-folded key, so a lookup finds every spelling
 * of a name without reading the folder again. reread fills the map from a listing through added,
 * and callers report their own creations and deletions through added and removed to keep it
 * current; otherSpellings and spelledAsFound only read the map.
 */
#include "platform/files/FolderNames.h"

#include <algorithm>
#include <system_error>

#include "text/Cp1252.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

// The name with its case folded as sameNameIgnoringCase compares it: two names have one key
// exactly when that says they are the same.
std::u32string foldedName(std::string_view name) {
  std::u32string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) folded += foldNameCase(decodeUtf8(name, i));
  return folded;
}

}  // namespace

FolderNames::FolderNames(fs::path folder) : folder_(std::move(folder)) { reread(); }

void FolderNames::reread() {
  byFoldedName_.clear();
  std::error_code ec;
  // A folder that cannot be opened, or a listing error partway, ends the loop quietly and keeps
  // whatever names were read so far.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::u8string name = it->path().filename().u8string();
    added(std::string(name.begin(), name.end()));
  }
}

std::vector<std::string> FolderNames::otherSpellings(std::string_view name) const {
  const auto found = byFoldedName_.find(foldedName(name));
  if (found == byFoldedName_.end()) return {};
  std::vector<std::string> others;
  for (const std::string& spelling : found->second) {
    if (spelling != name) others.push_back(spelling);
  }
  return others;
}

fs::path FolderNames::spelledAsFound(std::string_view name) const {
  std::string_view spelling = name;
  const auto found = byFoldedName_.find(foldedName(name));
  if (found != byFoldedName_.end()) {
    const std::vector<std::string>& spellings = found->second;
    // The first stored spelling is taken only when the exact name is absent: with "Readme.txt"
    // held, "README.TXT" yields "Readme.txt".
    if (std::find(spellings.begin(), spellings.end(), name) == spellings.end()) spelling = spellings.front();
  }
  return folder_ / fs::path(std::u8string(spelling.begin(), spelling.end()));
}

void FolderNames::added(std::string_view name) {
  std::vector<std::string>& spellings = byFoldedName_[foldedName(name)];
  if (std::find(spellings.begin(), spellings.end(), name) == spellings.end()) spellings.emplace_back(name);
}

void FolderNames::removed(std::string_view name) {
  const auto found = byFoldedName_.find(foldedName(name));
  if (found == byFoldedName_.end()) return;
  std::erase(found->second, name);
  // Erasing an emptied group keeps every stored group non-empty, which the front() in
  // spelledAsFound relies on.
  if (found->second.empty()) byFoldedName_.erase(found);
}

}  // namespace fwx
