#pragma once

#include <string>
#include <string_view>

#include "platform/Expected.h"

// A received list's text as the game's lists hold it: Windows-1252. Players on Linux save
// their lists from editors that write UTF-8, where "Château Vert" is stored as bytes the game
// reads as "ChÃ¢teau Vert", another course; such a list is converted before it is stored.
namespace fwx {

struct ReceivedListText {
  std::string bytes;               // Windows-1252, ready to be stored
  bool convertedFromUtf8 = false;  // the received bytes were UTF-8 and were converted
};

// The bytes of a received course list (one whyNotACourseList accepts) in Windows-1252.
// - Well-formed UTF-8 holding at least one multi-byte sequence is UTF-8 text: converted, its
//   leading byte order mark dropped. Windows-1252 text is well-formed UTF-8 only by chance
//   (a letter among 0xC2-0xF4 followed by exactly the right number of bytes among 0x80-0xBF,
//   "Ã©" say), which course names do not hold.
// - Anything else (plain ASCII, or bytes that are not UTF-8) is Windows-1252 already and is
//   kept byte for byte.
// Fails (NotUnderstood) on UTF-8 text with a character Windows-1252 has no byte for: the
// message (8-bit) names the character's code point and its line. Fails as well on malformed
// UTF-8, naming the line: text after UTF-8's byte order mark that is not UTF-8, and UTF-8 with
// characters written as surrogate pairs (CESU-8), whose bytes no Windows-1252 list holds either.
Expected<ReceivedListText> receivedListText(std::string_view bytes);

}  // namespace fwx
