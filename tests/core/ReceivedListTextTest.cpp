/*
 * Checks receivedListText, which stores a received list in the lists' Windows-1252. Text that
 * reads wholly as UTF-8 with some byte above 0x7F, or that starts with a UTF-8 byte order mark, is
 * converted and flagged convertedFromUtf8. Any other text is kept byte for byte, unflagged. A
 * refusal, of kind NotUnderstood, comes when a character has no Windows-1252 byte, when text after
 * a mark is not UTF-8, or when a surrogate is encoded in text that otherwise reads as UTF-8. Each
 * refusal names the character or byte and its line.
 */
#include "exchange/ReceivedListText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A received list's text in the lists' Windows-1252: UTF-8 converted, everything else kept.
namespace fwx {
namespace {

// stored and converted are checked only when refusal is nullopt.
struct TextCase {
  const char* what;
  std::string received;
  std::string stored;  // Windows-1252; empty when refused
  bool converted;
  std::optional<std::string> refusal;
};

TEST(ReceivedListText, UTF8IsConvertedToWindows1252AndEverythingElseIsKept) {
  // Characters Windows-1252 keeps at 0x80-0x9F map from their own code points, as U+2026 to 0x85
  // and U+0178 to 0x9F. A mark before plain ASCII still counts as converted, since the mark is
  // dropped. A surrogate's bytes beside a Windows-1252 byte are kept, as that text is not UTF-8 at
  // all.
  const TextCase cases[] = {
      {"plain ASCII", "Pebble Cove\r\nDune Links\n", "Pebble Cove\r\nDune Links\n", false, std::nullopt},
      {"empty", "", "", false, std::nullopt},
      {"Windows-1252 with an e acute", "Caf\xe9 Links\r\n", "Caf\xe9 Links\r\n", false, std::nullopt},
      {"Windows-1252 with curly quotes and a euro", "\x93Old\x94 \x80 Links\r\n", "\x93Old\x94 \x80 Links\r\n", false,
       std::nullopt},
      {"UTF-8 with e acute, u umlaut and the euro", "Ch\xC3\xA2teau Vert\r\nM\xC3\xBCnster \xE2\x82\xAC\r\nCaf\xC3\xA9",
       "Ch\xE2teau Vert\r\nM\xFCnster \x80\r\nCaf\xE9", true, std::nullopt},
      {"UTF-8 with the characters Windows-1252 keeps at 0x80-0x9F", "\xE2\x80\xA6 \xC5\x93 \xE2\x84\xA2 \xC5\xB8",
       "\x85 \x9C \x99 \x9F", true, std::nullopt},
      {"UTF-8 with its byte order mark",
       "\xEF\xBB\xBF"
       "Caf\xC3\xA9 Links\r\n",
       "Caf\xE9 Links\r\n", true, std::nullopt},
      {"only a byte order mark before ASCII",
       "\xEF\xBB\xBF"
       "Pebble Cove\r\n",
       "Pebble Cove\r\n", true, std::nullopt},
      {"a question mark beside a converted letter", "Why? Caf\xC3\xA9\n", "Why? Caf\xE9\n", true, std::nullopt},
      {"not UTF-8: Windows-1252 bytes beside UTF-8 ones", "Caf\xe9 Links\nDune \xC3\xA9 Links",
       "Caf\xe9 Links\nDune \xC3\xA9 Links", false, std::nullopt},
      {"not UTF-8: a cut sequence at the end", "Caf\xC3", "Caf\xC3", false, std::nullopt},
      {"not UTF-8: an overlong form", "Caf\xC0\xAF", "Caf\xC0\xAF", false, std::nullopt},
      {"a c caron on line 3 (CR LF)", "Pebble Cove\r\nDune\r\nKo\xC4\x8Dice\r\n", "", false,
       "it is UTF-8 text holding a character the game's lists cannot hold (U+010D on line 3)"},
      {"an arrow on line 2 (LF), after a converted letter", "Caf\xC3\xA9\nA \xE2\x86\x92 B\n", "", false,
       "it is UTF-8 text holding a character the game's lists cannot hold (U+2192 on line 2)"},
      {"an emoji on line 4 (CR)", "A\rB\rC\r\xF0\x9F\x8F\x8C", "", false,
       "it is UTF-8 text holding a character the game's lists cannot hold (U+1F3CC on line 4)"},
      {"a byte order mark before Windows-1252 text",
       "\xEF\xBB\xBF"
       "Glen Aird\r\nCaf\xe9 Links\r\n",
       "", false, "it is malformed UTF-8 text (the byte 0xE9 on line 2)"},
      {"a byte order mark before a cut sequence (LF)",
       "\xEF\xBB\xBF"
       "A\nB\nCaf\xC3",
       "", false, "it is malformed UTF-8 text (the byte 0xC3 on line 3)"},
      {"a byte order mark before an overlong form",
       "\xEF\xBB\xBF"
       "Caf\xC0\xAF",
       "", false, "it is malformed UTF-8 text (the byte 0xC0 on line 1)"},
      {"a byte order mark before a surrogate",
       "\xEF\xBB\xBF"
       "A\r\xED\xA0\xBC\xED\xBF\x8C",
       "", false, "it is malformed UTF-8 text (the surrogate U+D83C on line 2)"},
      {"CESU-8: a golfer emoji as a surrogate pair on line 2", "Caf\xC3\xA9\r\nA \xED\xA0\xBC\xED\xBF\x8C\r\n", "",
       false, "it is malformed UTF-8 text (the surrogate U+D83C on line 2)"},
      {"CESU-8 without any other UTF-8", "A\n\nB \xED\xA0\xBC\xED\xBF\x8C", "", false,
       "it is malformed UTF-8 text (the surrogate U+D83C on line 3)"},
      {"a lone low surrogate", "\xED\xB2\x80", "", false,
       "it is malformed UTF-8 text (the surrogate U+DC80 on line 1)"},
      {"not UTF-8: a surrogate's bytes beside Windows-1252", "\xED\xA0\xBC Caf\xe9", "\xED\xA0\xBC Caf\xe9", false,
       std::nullopt},
      {"a byte order mark inside the text",
       "A\r\n\xEF\xBB\xBF"
       "B",
       "", false, "it is UTF-8 text holding a character the game's lists cannot hold (U+FEFF on line 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto text = receivedListText(c.received);
    if (c.refusal) {
      ASSERT_FALSE(text.has_value());
      EXPECT_EQ(text.error().kind, FailureKind::NotUnderstood);
      EXPECT_EQ(text.error().message, *c.refusal);
      // A refused case has no bytes to compare, so only its kind and message are checked.
      continue;
    }
    // The error is streamed so an unexpected refusal shows its reason.
    ASSERT_TRUE(text.has_value()) << text.error();
    EXPECT_EQ(text->bytes, c.stored);
    EXPECT_EQ(text->convertedFromUtf8, c.converted);
  }
}

}  // namespace
}  // namespace fwx
