#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "text/GameText.h"

namespace fwx {

// Game texts written the short way in a test's expectations.
inline GameTexts gameTexts(std::initializer_list<std::string> texts) {
  GameTexts made;
  for (const auto& text : texts) made.push_back({text});
  return made;
}

inline GameTexts gameTexts(const std::vector<std::string>& texts) {
  GameTexts made;
  for (const auto& text : texts) made.push_back({text});
  return made;
}

// The bytes of game texts, to compare with texts written the short way.
inline std::vector<std::string> bytesOf(const GameTexts& texts) {
  std::vector<std::string> bytes;
  for (const auto& text : texts) bytes.push_back(text.bytes);
  return bytes;
}

// GoogleTest shows a game text as its bytes.
inline void PrintTo(const GameText& text, std::ostream* out) { *out << '"' << text.bytes << '"'; }

}  // namespace fwx
