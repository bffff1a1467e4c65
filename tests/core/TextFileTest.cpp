/*
 * Tests the text and file helpers that the rest of the program reads and writes through.
 * splitLines and splitLineViews must break lines the same way. writeTextLines must replace a file
 * whole through a temporary, and must keep the old file when no temporary can be made. Reads of a
 * missing path or a folder fail. The Windows-1252 and UTF-8 conversions, the UTF-8 decoder and the
 * name case folding must agree with one another. One test sets the temporary-name override, which
 * is global, and it clears that override before any assertion can end the test early.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/TemporaryFileName.h"
#include "platform/files/TextFile.h"
#include "platform/registry/RegistryExport.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"
#include "text/Cp1252.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

// CR LF is one break, but LF CR and CR CR LF are two breaks: "a\n\rb" gives a, "", b. A final
// break adds no empty line, so "\n" gives one empty line and not two. Every other byte is kept,
// NUL included.
TEST(TextLines, EndAtCrLfCrOrLfAndKeepEveryOtherByte) {
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb\n", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(splitLines(c.bytes), c.lines);
    // The views point into c.bytes, which lives in cases for the whole loop, so they are still
    // valid when they are copied into Lines for the comparison.
    const LineViews inPlace = splitLineViews(c.bytes);
    EXPECT_EQ(Lines(inPlace.begin(), inPlace.end()), c.lines);
  }
  // Every line, the last one included, ends with CR LF. Splitting the result again gives back
  // {"a", ""}, as the "\r\n" case shows.
  EXPECT_EQ(joinLines({"a", ""}), "a\r\n\r\n");
}

TEST(TextFiles, WriteReplacesWholeAndLeavesNoTemporaryFile) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "L.List.csv";
  ASSERT_TRUE(writeTextLines(file, {"one", "two", "three"}));
  ASSERT_TRUE(writeTextLines(file, {"new"}));
  EXPECT_EQ(test::fileContent(file), "new\r\n");
  // The folder holds one entry, the target itself, so no temporary is left behind once the second
  // write has replaced the first.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(TextFiles, AFailedWriteKeepsThePreviousFile) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "Bob.Course.List.csv";
  ASSERT_TRUE(writeTextLines(file, {"kept"}));
  // Every name the write draws for its temporary is taken, by a folder: none can be made.
  const std::string taken = ".fwxtaken0000000.fwxtmp";
  // A folder stands on the name, so a file cannot be created there.
  fs::create_directory(folder.path() / taken);
  // kTemporaryNameAttempts copies mean that every attempt the write makes draws this same blocked
  // name.
  setTemporaryNamesForTesting(std::vector<std::string>(kTemporaryNameAttempts, taken));
  auto written = writeTextLines(file, {"lost?"});
  // The override is cleared before the ASSERT below, which returns early on failure and would
  // otherwise leave the override set for later tests.
  setTemporaryNamesForTesting({});
  ASSERT_FALSE(written);
  // The error message names the file it could not write.
  EXPECT_NE(written.error().message.find("Bob.Course.List.csv"), std::string::npos);
  EXPECT_EQ(test::fileContent(file), "kept\r\n");
  EXPECT_TRUE(fs::is_directory(folder.path() / taken));
  // Two entries remain: the kept file and the blocking folder. The failed write left no temporary
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(TextFiles, ReadingAMissingFileOrAFolderIsAnError) {
  test::TempFolder folder;
  EXPECT_FALSE(readTextLines(folder.path() / "none.csv"));
  EXPECT_FALSE(readTextLines(folder.path()));
  ASSERT_TRUE(writeFileAtomically(folder.path() / "f", "0123456789"));
  // readFileStart returns at most the number of bytes asked for: 4 of the 10 written gives "0123".
  EXPECT_EQ(*readFileStart(folder.path() / "f", 4), "0123");
}

TEST(Cp1252, RoundTripsThroughUtf8) {
  const std::string text = "Caf\xe9 \x80 \x93quoted\x94";
  EXPECT_EQ(cp1252ToUtf8(text), "Caf\xc3\xa9 \xe2\x82\xac \xe2\x80\x9cquoted\xe2\x80\x9d");
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(text)), text);
  EXPECT_EQ(utf8ToCp1252("\xe6\x97\xa5"), "?");  // no Windows-1252 form
  // A byte that cannot start valid UTF-8 also becomes one '?', and the ASCII byte after it is
  // kept.
  EXPECT_EQ(utf8ToCp1252("a\xff"
                         "b"),
            "a?b");
}

TEST(Cp1252, DecodesUtf8OneWayEverywhere) {
  const struct {
    const char* name;
    std::string text;
    std::vector<char32_t> decoded;
  } cases[] = {
      {"ASCII", "a", {U'a'}},
      {"two bytes", "\xc3\xa9", {0xE9}},
      {"three bytes", "\xe2\x82\xac", {0x20AC}},
      {"four bytes", "\xf0\x9f\x8f\x8c", {0x1F3CC}},
      {"a stray byte",
       "\xe9"
       "a",
       {kReplacementCharacter, U'a'}},
      {"a cut sequence", "\xe2\x82", {kReplacementCharacter, kReplacementCharacter}},
      {"a lead byte before ASCII",
       "\xc3"
       "a",
       {kReplacementCharacter, U'a'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<char32_t> decoded;
    // decodeUtf8 advances i itself by the bytes it consumed, and the loop has no increment of its
    // own. The cases show a cut two-byte sequence giving two replacement characters, and a bad
    // lead byte leaving the next ASCII byte to be decoded on its own.
    for (std::size_t i = 0; i < c.text.size();) decoded.push_back(decodeUtf8(c.text, i));
    EXPECT_EQ(decoded, c.decoded);
  }
}

TEST(Cp1252, NamesFoldEveryLetterOfTheCodePage) {
  // Each upper-case letter of Windows-1252 against its lower case, both as UTF-8.
  for (int byte = 0; byte < 256; ++byte) {
    // Each byte is converted as a one-character Windows-1252 string to UTF-8 and then decoded to
    // its code point.
    const std::string upper = cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
    std::size_t at = 0;
    const char32_t character = decodeUtf8(upper, at);
    const char32_t folded = foldNameCase(character);
    // Only characters that fold to another character are checked. Lower-case letters, digits and
    // symbols fold to themselves and are skipped.
    if (folded == character) continue;
    SCOPED_TRACE(byte);
    EXPECT_NE(cp1252FromCodePoint(folded), '?');  // the lower case is in the code page too
    EXPECT_TRUE(sameNameIgnoringCase(upper, cp1252ToUtf8(std::string(1, cp1252FromCodePoint(folded)))));
  }
  EXPECT_TRUE(sameNameIgnoringCase("\xc5\xa0KODA", "\xc5\xa1koda"));  // Š and š
  EXPECT_TRUE(sameNameIgnoringCase("\xc5\xb8", "\xc3\xbf"));          // Ÿ and ÿ
  EXPECT_FALSE(sameNameIgnoringCase("Bad\xe9", "bad\xc3\xa9"));       // no UTF-8: no match
  // Names of different lengths never match, even when one is a prefix of the other.
  EXPECT_FALSE(sameNameIgnoringCase("ab", "abc"));
  EXPECT_EQ(foldRegistryUnit(u'\u0160'), u'\u0161');  // registry names fold the same way
}

}  // namespace
}  // namespace fwx
