/*
 * Reduces 8-bit library names to a loose form, with no blanks or punctuation and letter case
 * folded, and indexes the installed libraries by that form. This lets a missing name be matched to
 * installed spellings of it. The file also gives the case-aside name order, with exact bytes as
 * tie-break, and builds the player's hint text from the matches.
 */
#include "courses/LibraryNameLikeness.h"

#include <algorithm>

#include "text/Cp1252.h"

namespace fwx {

namespace {

// 0xA0 is the Windows-1252 no-break space.
bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == 0xA0; }

bool isPunctuation(unsigned char c) {
  // The range starts at 0x21, so the space is left to isBlank. Every other printable ASCII
  // character that is not a letter or digit counts as punctuation.
  if (c >= 0x21 && c <= 0x7E) {
    const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return !letterOrDigit;
  }
  // Outside ASCII, only the listed typographic marks count as punctuation; accented letters are
  // kept.
  switch (c) {
    case 0x82:
    case 0x84:
    case 0x85:
    case 0x8B:
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x96:
    case 0x97:
    case 0x9B:
    case 0xAB:
    case 0xB7:
    case 0xBB: return true;
    default: return false;
  }
}

}  // namespace

std::string looseLibraryName(std::string_view name) {
  std::string loose;
  loose.reserve(name.size());
  for (const char byte : name) {
    const auto c = static_cast<unsigned char>(byte);
    if (isBlank(c) || isPunctuation(c)) continue;
    // For example, "Walls & Fences" becomes "wallsfences".
    loose += foldCp1252NameCase(byte);
  }
  return loose;
}

std::string lowerCaseName(std::string_view name) {
  std::string lower(name);
  for (char& byte : lower) byte = foldCp1252NameCase(byte);
  return lower;
}

bool namesInOrder(std::string_view a, std::string_view b) {
  const std::string lowerA = lowerCaseName(a);
  const std::string lowerB = lowerCaseName(b);
  // Folded names are compared first, and bytes only break ties. So "Buildings" comes before
  // "buildings", because 'B' is below 'b'.
  if (lowerA != lowerB) return lowerA < lowerB;
  return a < b;
}

AlikeLibraries::AlikeLibraries(const Lines& installedLibraries) {
  for (const auto& installed : installedLibraries) {
    std::string loose = looseLibraryName(installed);
    // A name made only of blanks and punctuation is not indexed. Since lookups of an empty loose
    // name then find nothing, such names are alike to none.
    if (loose.empty()) continue;
    Lines& names = byLooseName_[std::move(loose)];
    // A repeated installed line is kept once, in first-seen order.
    if (std::find(names.begin(), names.end(), installed) == names.end()) names.push_back(installed);
  }
}

GameTexts AlikeLibraries::alikeTo(const std::string& name) const {
  GameTexts alike;
  const auto found = byLooseName_.find(looseLibraryName(name));
  if (found == byLooseName_.end()) return alike;
  for (const auto& installed : found->second) {
    // The exact name is left out, so a name alike only to itself gives an empty list.
    if (installed != name) alike.push_back({installed});
  }
  return alike;
}

GameText installedAsHint(const GameText& missing, const GameTexts& alike) {
  if (alike.empty()) return {};
  std::string names;
  // The names are joined with " or ", each quoted. For example, {"buildings", "BUILDINGS"} gives
  // "buildings" or "BUILDINGS".
  for (const auto& name : alike) names += (names.empty() ? "\"" : " or \"") + name.bytes + "\"";
  return {"the game will not find it: it is installed as " + names +
          ", but the game takes a library only by the exact name the course asks for, \"" + missing.bytes +
          "\". Install the library under that name (the version the course was made with), or ask the "
          "course's maker which one it needs."};
}

}  // namespace fwx
