/*
 * Checks RegistryHive, which parses Wine's text hive file and exports one key with everything
 * below it as REGEDIT4 text, or nothing when the key or a readable hive is not there. The tests
 * cover finding SOFTWARE under Wow6432Node in a 64-bit prefix, matching key names in any case, and
 * sorting sub-keys. They also cover reading string escapes as Wine does, writing each value type,
 * wrapping long hex, and skipping malformed, very long or random input. Most build the hive text
 * with hive64 and compare a whole export or, through exportedLine, a single value line.
 */
#include "platform/registry/RegistryHive.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace fwx {
namespace {

// The path most tests ask for; inside the hive text the same key is stored without the
// HKEY_LOCAL_MACHINE root.
constexpr const char* kCourses = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses";

// Prepends the header of a 64-bit prefix's hive, marked by #arch=win64, before the key blocks
// given.
std::string hive64(const std::string& blocks) {
  return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n" + blocks;
}

// A hive with one value line under a test key, and the export line that value gives.
std::string exportedLine(const std::string& valueLine) {
  // In hive text key paths double their backslashes and leave out the root that the exportKey
  // request names.
  const auto hive = RegistryHive::parse(hive64("\n[Software\\\\Test] 1767225600\n" + valueLine + "\n"));
  const auto text = hive.exportKey("HKEY_LOCAL_MACHINE\\Software\\Test");
  // Failures come back as marked strings, so the comparison in the caller shows them instead of
  // the test stopping.
  if (!text) return "<no key>";
  const std::string head = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Test]\r\n";
  // rfind from position 0 checks that the export starts with the header; the size check keeps the
  // substr below in range.
  if (text->rfind(head, 0) != 0 || text->size() < head.size() + 4) return "<bad export: " + *text + ">";
  return text->substr(head.size(), text->size() - head.size() - 4);  // without the last CR LF pair
}

TEST(RegistryHive, ExportsA64BitPrefixNameFirstWithEveryKeyHeader) {
  // As Wine saves it: Filename sorts before Name, keys holding only sub-keys have no block.
  const auto hive = RegistryHive::parse(hive64(
      "\n[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0] 1767225600\n"
      "#time=1dc7ab192810000\n"
      "\"InstallPath\"=\"C:\\\\Golf3\"\n"
      "\n[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Caf\\xe9 Links] 1767225600\n"
      "#time=1dc7ab192810000\n"
      "\"Filename\"=\"C:\\\\Golf3\\\\Courses\\\\cafe.crs\"\n"
      "\"Name\"=\"Caf\\xe9 Links\"\n"
      "\n[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Kestrel Ridge] 1767225600\n"
      "\"Filename\"=\"C:\\\\Golf3\\\\Courses\\\\kestrel.crs\"\n"
      "\"Holes\"=dword:00000012\n"
      "\"Name\"=\"Kestrel Ridge\"\n"
      "\n[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Kestrel Ridge\\\\Tees\\\\Back]"
      " 1767225600\n"
      "@=\"Blue\"\n"));

  // The Wow6432Node tree is exported under the SOFTWARE path asked for. Name comes before
  // Filename, with Holes after them. Tees, which has no block of its own, still gets a header
  // because Back lies under it.
  EXPECT_EQ(hive.exportKey(kCourses),
            "REGEDIT4\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses]\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\Caf\xe9 Links]\r\n"
            "\"Name\"=\"Caf\xe9 Links\"\r\n"
            "\"Filename\"=\"C:\\\\Golf3\\\\Courses\\\\cafe.crs\"\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\Kestrel Ridge]\r\n"
            "\"Name\"=\"Kestrel Ridge\"\r\n"
            "\"Filename\"=\"C:\\\\Golf3\\\\Courses\\\\kestrel.crs\"\r\n"
            "\"Holes\"=dword:00000012\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\Kestrel Ridge\\Tees]\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\Kestrel Ridge\\Tees\\Back]\r\n"
            "@=\"Blue\"\r\n"
            "\r\n");
}

// A win32 hive holds the courses under plain Software. In a win64 hive holding both trees, only
// the Wow6432Node one is exported; the plain one is not merged in.
TEST(RegistryHive, Reads32BitPrefixesAndPrefersWow6432Node) {
  const std::string plain =
      "\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Glen Aird] 1767225600\n\"Name\"=\"Glen Aird\"\n";
  const auto win32 = RegistryHive::parse(
      "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win32\n" + plain);
  ASSERT_TRUE(win32.exportKey(kCourses));
  EXPECT_NE(win32.exportKey(kCourses)->find("\"Name\"=\"Glen Aird\"\r\n"), std::string::npos);

  const auto both = RegistryHive::parse(
      hive64(plain + "\n[Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Fenwick Downs] 0\n"
                     "\"Name\"=\"Fenwick Downs\"\n"));
  const auto text = both.exportKey(kCourses);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Fenwick Downs"), std::string::npos);
  EXPECT_EQ(text->find("Glen Aird"), std::string::npos);
}

TEST(RegistryHive, MatchesKeyNamesIgnoringCaseAndKeepsStoredSpelling) {
  const auto hive = RegistryHive::parse(hive64(
      "\n[SOFTWARE\\\\sierra ON-LINE\\\\pgagolf\\\\3.0\\\\COURSES\\\\\\xc9tang Vert] 0\n\"name\"=\"x\"\n"
      "\n[SOFTWARE\\\\sierra ON-LINE\\\\pgagolf\\\\3.0\\\\COURSES\\\\alpha] 0\n\"NAME\"=\"a\"\n\"Filename\"=\"f\"\n"));
  // The trailing backslash is dropped. Headers spell the requested part as it was asked and each
  // sub-key as stored, and NAME goes first as Name would.
  const auto text = hive.exportKey("hkey_local_machine\\Software\\Sierra On-Line\\PGAGOLF\\3.0\\Courses\\");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "REGEDIT4\r\n"
            "\r\n[hkey_local_machine\\Software\\Sierra On-Line\\PGAGOLF\\3.0\\Courses]\r\n"
            "\r\n[hkey_local_machine\\Software\\Sierra On-Line\\PGAGOLF\\3.0\\Courses\\alpha]\r\n"
            "\"NAME\"=\"a\"\r\n\"Filename\"=\"f\"\r\n"
            "\r\n[hkey_local_machine\\Software\\Sierra On-Line\\PGAGOLF\\3.0\\Courses\\\xc9tang Vert]\r\n"
            "\"name\"=\"x\"\r\n"
            "\r\n");
  // A key typed with a non-ASCII letter in the other case is the same key.
  EXPECT_TRUE(hive.exportKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\\xe9TANG VERT"));
}

// File order b, C\d, a_, A comes out as A, a_, b, C. A sorts before a_ as its prefix, and C, with
// no block of its own, still gets a header above d.
TEST(RegistryHive, SortsSubKeysIgnoringCaseWhateverTheFileOrder) {
  const auto hive =
      RegistryHive::parse(hive64("\n[Software\\\\T\\\\b] 0\n@=\"1\"\n"
                                 "\n[Software\\\\T\\\\C\\\\d] 0\n@=\"2\"\n"
                                 "\n[Software\\\\T\\\\a_] 0\n@=\"3\"\n"
                                 "\n[Software\\\\T\\\\A] 0\n@=\"4\"\n"));
  EXPECT_EQ(hive.exportKey("HKEY_LOCAL_MACHINE\\Software\\T"),
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\T]\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\Software\\T\\A]\r\n@=\"4\"\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\Software\\T\\a_]\r\n@=\"3\"\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\Software\\T\\b]\r\n@=\"1\"\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\Software\\T\\C]\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\Software\\T\\C\\d]\r\n@=\"2\"\r\n\r\n");
}

// \x reads at most four hex digits: \x00e9 then d gives é and d, while \xe9d is U+0E9D, which has
// no byte and becomes '?'. Octal takes at most three digits, so \1010 is A then 0. An unknown
// escape such as \[ or \q drops its backslash, and \x with no hex digit leaves x.
TEST(RegistryHive, UnescapesStringsAsWineDoesAndEscapesThemAsTheEditorDoes) {
  struct Case {
    const char* hive;
    const char* exported;
  };
  const Case cases[] = {
      {R"("Name"="C:\\Golf3\\a.crs")", R"("Name"="C:\\Golf3\\a.crs")"},
      {R"("Name"="Hit it \"long\"")", R"("Name"="Hit it \"long\"")"},
      {R"("Name"="Caf\xe9 Links")", "\"Name\"=\"Caf\xe9 Links\""},
      {R"("Name"="\x00e9d")",
       "\"Name\"=\"\xe9"
       "d\""},                                 // padded before a hex digit
      {R"("Name"="\xe9d")", R"("Name"="?")"},  // greedy: U+0E9D, not in the code page
      {R"("Name"="\x20ac \x152 \x178")", "\"Name\"=\"\x80 \x8c \x9f\""},
      {R"("Name"="\x4e2d")", R"("Name"="?")"},
      {R"("Name"="\xd83c\xdfcc!")", R"("Name"="?!")"},  // one character, one '?'
      {R"("Name"="\xg")", R"("Name"="xg")"},
      {R"("Name"="\101\1010\7")", "\"Name\"=\"AA0\x07\""},  // octal, at most three digits
      {R"("Name"="cut\0here")", R"("Name"="cut")"},         // the text ends at a NUL
      {R"("Name"="\a\b\t\v\f\e")", "\"Name\"=\"\x07\x08\t\x0b\x0c\x1b\""},
      {R"("Name"="one\r\ntwo")", R"("Name"="one\r\ntwo")"},
      {R"("Name"="\[x\] \q")", R"("Name"="[x] q")"},
      {"\"Name\"=\"raw \xc3\xa9 \xe2\x82\xac \xff\"", "\"Name\"=\"raw \xe9 \x80 ?\""},  // raw bytes are UTF-8
      {R"("Name"=str:"plain")", R"("Name"="plain")"},
      {R"("Name"="")", R"("Name"="")"},
      {R"("Na\"me\\"="v")", R"("Na\"me\\"="v")"},
      {R"(@="default")", R"(@="default")"},
      {"  \"Name\"  =  \"blanks\"", R"("Name"="blanks")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hive);
    EXPECT_EQ(exportedLine(c.hive), c.exported);
  }
}

// A hex(4) value of exactly four bytes is read little-endian and written as a dword, so
// 1e,05,00,00 gives 0000051e. Hex digits come out lower case, and blanks around commas go. hex(1)
// UTF-16LE data becomes a quoted string. str(2) and str(7) come back as hex of 8-bit bytes with
// each NUL kept: %ProgramFiles%\x plus its terminator is 17 bytes.
TEST(RegistryHive, ExportsEachValueType) {
  struct Case {
    const char* hive;
    const char* exported;
  };
  const Case cases[] = {
      {"\"n\"=dword:0000051e", "\"n\"=dword:0000051e"},
      {"\"n\"=dword:FFFFFFFF", "\"n\"=dword:ffffffff"},
      {"\"n\"=hex(4):01,02", "\"n\"=hex(4):01,02"},  // a DWORD that is not four bytes
      {"\"n\"=hex(4):1e,05,00,00", "\"n\"=dword:0000051e"},
      {"\"n\"=hex:", "\"n\"=hex:"},
      {"\"n\"=hex:de,ad , be,EF", "\"n\"=hex:de,ad,be,ef"},
      {"\"n\"=hex(0):00", "\"n\"=hex(0):00"},
      {"\"n\"=hex(b):01,02,03,04,05,06,07,08", "\"n\"=hex(b):01,02,03,04,05,06,07,08"},
      {"\"n\"=hex(1):", "\"n\"=\"\""},  // an empty REG_SZ
      {"\"n\"=hex(1):41,00,42,00,00,00", "\"n\"=\"AB\""},
      {"\"n\"=str(2):\"%ProgramFiles%\\\\x\"", "\"n\"=hex(2):25,50,72,6f,67,72,61,6d,46,69,6c,65,73,25,5c,78,00"},
      {"\"n\"=str(7):\"a\\0\\xe9\\0\"", "\"n\"=hex(7):61,00,e9,00,00"},
      {"\"n\"=hex(2):41,00,e9,00,00,00", "\"n\"=hex(2):41,e9,00"},
      {"\"n\"=hex(12345):aa", "\"n\"=hex(12345):aa"},
      {"\"n\"=hex:01,\\\n  02,\\\n\t03", "\"n\"=hex:01,02,03"},  // continuation lines, any indent
      // Wrapped as the editor does: a backslash once a line reaches 77 characters.
      {"\"Options\"=hex:10,11,12,13,14,15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d",
       "\"Options\"=hex:10,11,12,13,14,15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,\\\r\n"
       "  25,26,27,28,29,2a,2b,2c,2d"},
  };
  // In the wrapped case, "Options"=hex: is 14 characters, and 21 bytes of three characters each
  // bring the line to 77 at "24,", so the backslash follows there.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hive);
    EXPECT_EQ(exportedLine(c.hive), c.exported);
  }
}

TEST(RegistryHive, WrapsLongHexDataOnEveryLine) {
  std::string bytes = "ab";
  // "ab" and 59 more ",ab" make 60 bytes.
  for (int i = 1; i < 60; ++i) bytes += ",ab";
  // "@=hex:" and 24 bytes fill the first line, 25 the next, the last 11 end the value.
  std::string expected = "@=hex:";
  for (int i = 0; i < 24; ++i) expected += "ab,";
  expected += "\\\r\n  ";
  for (int i = 0; i < 25; ++i) expected += "ab,";
  expected += "\\\r\n  ";
  // The last line's 11 bytes: 10 followed by commas and one with none.
  for (int i = 0; i < 10; ++i) expected += "ab,";
  expected += "ab";
  EXPECT_EQ(exportedLine("@=hex:" + bytes), expected);
}

TEST(RegistryHive, SkipsMalformedLinesAndKeepsTheRest) {
  const auto hive =
      RegistryHive::parse(hive64("; a comment\n"
                                 "\n[Software\\\\Test] 1767225600\r\n"
                                 "#time=1dc7ab192810000\r\n"
                                 "#class=\"Fixture\"\n"
                                 "#link\n"
                                 "#unknown option\n"
                                 "\"A\"=\"kept\"\r\n"
                                 "\"B\" \"no equals\"\n"
                                 "\"C\"=\"unterminated\n"
                                 "\"D\"=hex:1,234,5\n"
                                 "\"E\"=hex(zz):00\n"
                                 "\"F\"=text without quotes\n"
                                 "\"G\n"
                                 "garbage line\n"
                                 "\"H\"=hex:01,\\\n"
                                 "[Software\\\\Broken\n"
                                 "\"I\"=\"after a broken header: belongs to no key\"\n"
                                 "\n[Software\\\\Test] 0\n"
                                 "\"A\"=\"replaced\"\n"
                                 "\"J\"=\"last\"\n"));
  EXPECT_EQ(hive.exportKey("HKEY_LOCAL_MACHINE\\Software\\Test"),
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Test]\r\n"
            "\"A\"=\"replaced\"\r\n\"J\"=\"last\"\r\n\r\n");
  EXPECT_FALSE(hive.exportKey("HKEY_LOCAL_MACHINE\\Software\\Broken"));
}

// Only a whole key name matches, so Course is not Courses. This machine hive has no
// HKEY_CURRENT_USER key, and a bare root or an empty path gives nothing.
TEST(RegistryHive, AMissingKeyOrAForeignFileGivesNothing) {
  const auto hive =
      RegistryHive::parse(hive64("\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\A] 0\n@=\"\"\n"));
  EXPECT_FALSE(hive.exportKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries"));
  EXPECT_FALSE(hive.exportKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Course"));
  EXPECT_FALSE(hive.exportKey("HKEY_CURRENT_USER\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses"));
  EXPECT_FALSE(hive.exportKey("HKEY_LOCAL_MACHINE\\"));
  EXPECT_FALSE(hive.exportKey(""));
  EXPECT_TRUE(hive.exportKey(kCourses));

  const std::string body = "\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\A] 0\n@=\"\"\n";
  // Only text starting with the WINE REGISTRY header is read as a hive. REGEDIT4 text and an empty
  // string give no key, while a header ending in CR LF is taken.
  EXPECT_FALSE(RegistryHive::parse("REGEDIT4\n" + body).exportKey(kCourses));
  EXPECT_FALSE(RegistryHive::parse("").exportKey(kCourses));
  EXPECT_TRUE(RegistryHive::parse("WINE REGISTRY Version 2\r\n" + body).exportKey(kCourses));

  // The export of nothing is the header and one blank line.
  EXPECT_EQ(emptyRegistryExport(), "REGEDIT4\r\n\r\n");
}

// A NUL ends its line: Nul's value is cut before its closing quote and dropped, and Good's bytes
// after the NUL are ignored. Neither the 300-character sub-key nor the header cut at its NUL makes
// a key, and the values under them do not land in Test.
TEST(RegistryHive, TakesNulBytesAndVeryLongLines) {
  using namespace std::string_literals;
  // 1 << 20 gives a 1,048,576-byte value, kept whole through the export.
  const std::string longData(1 << 20, 'x');
  const std::string blocks = "\n[Software\\\\Test] 0\n\"Long\"=\""s + longData + "\"\n" +
                             "\"Nul\"=\"before\0after\"\n"s +  // the line ends at the NUL
                             "\"Good\"=\"x\"\0trailing\n"s + "[Software\\\\Test\\\\" + std::string(300, 'k') +
                             "] 0\n@=\"key name too long\"\n" + "\n[Software\\\\Te\0st] 0\n\"X\"=\"no key\"\n"s;
  const auto hive = RegistryHive::parse(hive64(blocks));
  const auto text = hive.exportKey("HKEY_LOCAL_MACHINE\\Software\\Test");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Test]\r\n\"Long\"=\"" + longData +
                       "\"\r\n\"Good\"=\"x\"\r\n\r\n");
}

TEST(RegistryHive, SurvivesRandomBytes) {
  // A fixed seed makes every round repeat. The alphabet holds the hive syntax's characters, NUL
  // and two high bytes. Because the Fuzz header comes before any random byte, its key must be
  // exported in every round, starting with its header.
  std::mt19937 random(20260101);
  const std::string alphabet = std::string("[]\\\"=@:,x0a9 \n\r\t#;hexdwordstr()7") + '\0' + "\xc3\xff";
  for (int round = 0; round < 300; ++round) {
    std::string text = "WINE REGISTRY Version 2\n[Software\\\\Fuzz] 0\n";
    const std::size_t length = random() % 400;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    const auto hive = RegistryHive::parse(text);
    const auto exported = hive.exportKey("HKEY_LOCAL_MACHINE\\Software\\Fuzz");
    ASSERT_TRUE(exported);  // the first key always stands
    EXPECT_EQ(exported->rfind("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Fuzz]\r\n", 0), 0u);
  }
}

}  // namespace
}  // namespace fwx
