/*
 * Tests hiveFileHasKey, which reads a Wine registry file through a SequentialFile and answers
 * whether the game key is loaded there. PiecewiseFile serves a text from memory, never more than a
 * set piece per read call, and records how far reading got. holdsGame runs each text once in large
 * pieces and once in 7-byte pieces and requires the same answer, so a line split between reads
 * cannot change the result. The cases cover how key names are spelled, texts without a header,
 * piece boundaries, very long lines, and stopping early.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/files/SequentialFile.h"
#include "platform/registry/HiveKeySearch.h"
#include "session/Workspace.h"

namespace fwx {
namespace {

// A registry file held in memory, handed out in pieces of a chosen size; counts what was read.
class PiecewiseFile : public SequentialFile {
 public:
  // Each read returns at most `piece` bytes, however large the caller's buffer is.
  PiecewiseFile(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}
  Expected<std::size_t> read(char* buffer, std::size_t size) override {
    // Reads at most what is left, so the end of the text gives 0. For example, with 10 bytes and
    // pieces of 7, the reads return 7, then 3, then 0.
    const std::size_t count = std::min({size, piece_, text_.size() - at_});
    std::memcpy(buffer, text_.data() + at_, count);
    at_ += count;
    return count;
  }
  std::size_t bytesRead() const { return at_; }

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t at_ = 0;
};

// A Wine registry header; the tests below show that a text without it holds no key.
const std::string kHeader = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n";

bool holdsGame(const std::string& text, std::size_t piece) {
  PiecewiseFile file(text, piece);
  // A read error is recorded as a test failure, and the text then counts as not holding the key.
  const auto found = hiveFileHasKey(file, kGameKey);
  EXPECT_TRUE(found) << found.error();
  return found && *found == KeyPresence::Present;
}

// The same answer read in large pieces and in small ones.
bool holdsGame(const std::string& text) {
  // 1 << 20 is 1 MiB, which takes each text in one piece; 7 bytes splits nearly every line.
  const bool read = holdsGame(text, 1 << 20);
  EXPECT_EQ(holdsGame(text, 7), read);
  return read;
}

TEST(HiveKeySearch, FindsTheGameKeyInEitherViewWhateverItsSpelling) {
  struct Case {
    const char* keyLines;
    bool holds;
  };
  const Case cases[] = {
      {"[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Pebble] 1767225600\n", true},
      {"[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0] 1767225600\n", true},
      {"[SOFTWARE\\\\WOW6432NODE\\\\SIERRA ON-LINE\\\\pgagolf\\\\3.0\\\\Libraries]\n", true},
      {"[\\x53oftware\\\\Sierra\\x20on-line\\\\\\x50GAGOLF\\\\3.0\\\\Libraries\\\\Caf\\xe9]\n", true},  // escaped names
      {"  [Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses]\n", true},               // blanks before the key
      {"[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses]\r\n", true},               // CR LF line ends
      {"[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses]", true},                   // no line end at the end
      {"[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.01]\n", false},                          // a sibling
      {"[Software\\\\Sierra on-line\\\\PGAGOLF] 1767225600\n\"Version\"=\"3.0\"\n", false},  // its parent
      {"[Software\\\\Other\\\\Sierra on-line\\\\PGAGOLF\\\\3.0]\n", false},                  // elsewhere
      {"[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\n", false},                            // never closed: not loaded
      {"[Software\\\\Acme]\n\"Note\"=\"[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0]\"\n", false},  // in a value
      {"[Software\\\\Acme]\n\"Note\"=\"x\"\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0]\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyLines);
    EXPECT_EQ(holdsGame(kHeader + "\n" + c.keyLines), c.holds);
  }
}

TEST(HiveKeySearch, ATextThatIsNotAWineRegistryHoldsNoKey) {
  const std::string key = "[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0]\n";
  // The texts are empty, REGEDIT4 in place of the Wine header, a key with no header at all, 100000
  // bytes before a key line, and 300000 bytes with no line end before the key.
  for (const std::string& text : {std::string(), "REGEDIT4\n" + key, key, std::string(100000, 'x') + "\n" + key,
                                  std::string(300000, 'W') + key}) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_FALSE(holdsGame(text));
  }
}

// The key line lands on every side of a piece's end, and after lines far longer than a piece.
TEST(HiveKeySearch, FindsTheKeyWhereverThePiecesOfTheFileEnd) {
  const std::string key = "[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses]\n";
  // The value line is 300 KiB long, longer than the 256 KiB piece, so the key follows a line that
  // spans several reads.
  const std::string value = "\"Blob\"=hex:" + std::string(300 << 10, 'a') + "\n";
  for (std::size_t piece :
       {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{256 << 10}, std::size_t{1 << 20}}) {
    // Filler lengths of 0, 13, and so on up to 78 shift the key line across each piece boundary.
    for (std::size_t filler = 0; filler < 80; filler += 13) {
      SCOPED_TRACE(std::to_string(piece) + " " + std::to_string(filler));
      const std::string before = kHeader + "\n[Software\\\\Acme]\n\"A\"=\"" + std::string(filler, 'b') + "\"\n";
      EXPECT_TRUE(holdsGame(before + key, piece));
      EXPECT_TRUE(holdsGame(before + value + key, piece));
      // The same key text after "Key"= sits inside a value line, so it must not count.
      EXPECT_FALSE(holdsGame(before + value + "\"Key\"=" + key, piece));
    }
  }
  // A line beyond any key path's length, then the key.
  EXPECT_TRUE(holdsGame(kHeader + "[" + std::string(17 << 20, 'k') + "]\n" + key));
}

TEST(HiveKeySearch, StopsReadingAtTheFirstSignOfTheKey) {
  const std::string key = "[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses]\n";
  std::string rest;
  while (rest.size() < (8 << 20)) rest += "[Software\\\\Wow6432Node\\\\Tarn Systems\\\\Product]\n\"A\"=\"1\"\n";
  PiecewiseFile file(kHeader + key + rest, 1 << 30);
  const auto found = hiveFileHasKey(file, kGameKey);
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(*found, KeyPresence::Present);
  // Reading under 1 MiB of a text over 8 MiB shows the search ended at the key, not at the end of
  // the file.
  EXPECT_LT(file.bytesRead(), std::size_t{1} << 20);
}

}  // namespace
}  // namespace fwx
