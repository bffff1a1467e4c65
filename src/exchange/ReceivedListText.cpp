#include "exchange/ReceivedListText.h"

#include <algorithm>
#include <cstdio>
#include <optional>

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

std::string byteText(char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(byte)));
  return text;
}

// The line (from 1) that holds byte `at`; lines end at CR LF, CR or a lone LF, as every reader
// of the lists ends them.
std::size_t lineAt(std::string_view bytes, std::size_t at) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < at && i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))) ++line;
  }
  return line;
}

// Where the first byte stands that begins no well-formed UTF-8 sequence; nothing when all do.
std::optional<std::size_t> firstMalformedByte(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = wellFormedUtf8Length(bytes, i);
    if (length == 0) return i;
    i += length;
  }
  return std::nullopt;
}

// A UTF-16 surrogate written as three bytes (ED A0-BF 80-BF), as CESU-8 and Java's "modified
// UTF-8" write each half of a character beyond U+FFFF. UTF-8 has no such sequence.
bool isSurrogateSequence(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
  return at + 3 <= bytes.size() && byte(0) == 0xED && byte(1) >= 0xA0 && byte(1) <= 0xBF && (byte(2) & 0xC0) == 0x80;
}

// The first surrogate of text that is UTF-8 but for its surrogates; nothing for any other text.
std::optional<std::size_t> firstSurrogateOfCesu8(std::string_view bytes) {
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < bytes.size();) {
    if (const std::size_t length = wellFormedUtf8Length(bytes, i); length != 0) {
      i += length;
    } else if (isSurrogateSequence(bytes, i)) {
      if (!first) first = i;
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return first;
}

// The refusal of malformed UTF-8 whose first fault is at byte `at`: a surrogate or a byte.
Failure malformedUtf8(std::string_view bytes, std::size_t at) {
  std::size_t next = at;
  const std::string what = isSurrogateSequence(bytes, at) ? "the surrogate " + codePointText(decodeUtf8(bytes, next))
                                                          : "the byte " + byteText(bytes[at]);
  return Failure{FailureKind::NotUnderstood,
                 "it is malformed UTF-8 text (" + what + " on line " + std::to_string(lineAt(bytes, at)) + ")",
                 {}};
}

}  // namespace

Expected<ReceivedListText> receivedListText(std::string_view bytes) {
  if (!holdsMultiByteSequence(bytes)) return ReceivedListText{std::string(bytes), false};
  if (const auto malformed = firstMalformedByte(bytes)) {
    // The byte order mark says the text is UTF-8: bytes that are not are damage, not
    // Windows-1252 (kept, the mark would become the first course's "ï»¿").
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
      return failure(malformedUtf8(bytes, *malformed));
    }
    // UTF-8 but for characters written as surrogate pairs: their bytes are no course name's
    // letters in Windows-1252 either.
    if (const auto surrogate = firstSurrogateOfCesu8(bytes)) return failure(malformedUtf8(bytes, *surrogate));
    return ReceivedListText{std::string(bytes), false};
  }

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
      return failure(FailureKind::NotUnderstood, "it is UTF-8 text holding a character the game's lists cannot hold (" +
                                                     codePointText(character) + " on line " + std::to_string(line) +
                                                     ")");
    }
    converted.bytes += byte;
  }
  return converted;
}

}  // namespace fwx
