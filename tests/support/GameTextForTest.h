#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

#include "text/GameText.h"

namespace fwx {

// Game texts written the short way in a test's expectations.
inline GameTexts gameTexts(std::initializer_list<std::string> texts) {
  GameTexts made;
  for (const auto& text : texts) made.push_back({text});
  return made;
}

// GoogleTest shows a game text as its bytes.
inline void PrintTo(const GameText& text, std::ostream* out) { *out << '"' << text.bytes << '"'; }

}  // namespace fwx
