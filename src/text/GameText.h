#pragma once

#include <compare>
#include <string>
#include <vector>

// Text as the game and its files spell it: course, library and player names, the paths the
// registry holds, the lines of a course list. The bytes are Windows-1252, one byte a character,
// and reach a window only through toQt(GameText) (widgets/QtText.h), so that UTF-8 cannot be
// shown as if it were the game's text, nor the game's text as if it were UTF-8.
//
// A plain std::string stays UTF-8 where it is the host's or the system's text: the reason a
// system call gives, a date written in the locale's words, a host file name read back as text,
// and the English texts the program builds around no name. Host paths stay
// std::filesystem::path (widgets/LocalFile.h shows them).
namespace fwx {

struct GameText {
  std::string bytes;

  bool empty() const { return bytes.empty(); }
  auto operator<=>(const GameText&) const = default;
  bool operator==(const GameText&) const = default;
};

using GameTexts = std::vector<GameText>;

}  // namespace fwx
