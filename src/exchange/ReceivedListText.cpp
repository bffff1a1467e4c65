#include "exchange/ReceivedListText.h"

#include <algorithm>
#include <cstdio>

#include "text/Cp1252.h"

namespace fwx {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// In well-formed UTF-8 every byte from 0x80 up belongs to a multi-byte sequence.
bool holdsMultiByteSequence(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string codePointText(char32_t codePoint) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
  return text;
}

}  // namespace

Expected<ReceivedListText> receivedListText(std::string_view bytes) {
  if (!holdsMultiByteSequence(bytes) || !isWellFormedUtf8(bytes)) return ReceivedListText{std::string(bytes), false};

  std::string_view text = bytes;
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  ReceivedListText converted{{}, true};
  converted.bytes.reserve(text.size());
  // Lines end at CR LF, CR or a lone LF, as every reader of the lists ends them.
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++line;
    if (text[i] == '\r') ++line;
    const char32_t character = decodeUtf8(text, i);
    const char byte = cp1252FromCodePoint(character);
    // The code page's '?' stands for every character it lacks, so a '?' is a loss unless the
    // character was one.
    if (byte == '?' && character != U'?') {
      return failure(FailureKind::NotUnderstood,
                     "it is UTF-8 text holding a character the game's lists cannot hold (" +
                         codePointText(character) + " on line " + std::to_string(line) + ")");
    }
    converted.bytes += byte;
  }
  return converted;
}

}  // namespace fwx
