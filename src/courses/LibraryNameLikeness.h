#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "text/GameText.h"
#include "text/Lines.h"

// A missing library is often there under another spelling: "Buildings" asked for, "buildings"
// installed. Two names are alike when they are equal once letter case, blanks and punctuation
// are set aside. Names are 8-bit (Windows-1252) text.
namespace fwx {

// The name without blanks (space, tab, no-break space) and punctuation, in lower case. The
// punctuation: every ASCII character that is neither a letter, a digit nor a blank
// (!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~), and the typographic marks of Windows-1252: quotes
// (‚ „ ‘ ’ “ ” ‹ › « »), dashes (– —), the ellipsis (…) and the middle dot (·). Lower case
// covers A-Z and the accented capitals of Windows-1252 (À to Þ, Š, Œ, Ž, Ÿ).
std::string looseLibraryName(std::string_view name);

// The same letters in lower case, nothing left out: the order of names for people.
std::string lowerCaseName(std::string_view name);

// Whether `a` comes before `b` in the order of names for people: letter case aside, then
// exactly, so that no two different names are equal in it.
bool namesInOrder(std::string_view a, std::string_view b);

// The installed libraries, found by their loosened names.
class AlikeLibraries {
 public:
  explicit AlikeLibraries(const Lines& installedLibraries);

  // The installed libraries alike to a name (never the name itself), each once, in the order
  // given. A name with nothing left once loosened is alike to none.
  GameTexts alikeTo(const std::string& name) const;

 private:
  std::unordered_map<std::string, Lines> byLooseName_;
};

// What a missing library installed under another spelling means for the player and what to do,
// in his words: the game takes a library only by the exact name the course asks for, so it will
// not find "Buildings" installed as "buildings". Empty when none is alike.
GameText installedAsHint(const GameText& missing, const GameTexts& alike);

}  // namespace fwx
