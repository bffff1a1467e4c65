/*
 * Checks how a received course list is judged: which file names of the form
 * "<player>.Course.List.csv" name a player, which names Windows keeps for devices, what name is
 * offered when the file name gives none, and whether the bytes are a course list at all. A refusal
 * is returned as text naming the reason, with counts written by groupedNumber with their thousands
 * marked. Nothing nothing is shared between the tests: each calls one function on fixed input.
 */
#include "exchange/ReceivedList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Which received files name their player, and which bytes are a course list.
namespace fwx {
namespace {

// player is nullopt where the file name does not name a player.
struct NameCase {
  const char* fileName;
  std::optional<std::string> player;
};

// The suffix .Course.List.csv matches in any letter case while the name before it keeps its own.
// Only ASCII letters and digits make a name, so a blank, underscore, full stop, byte above 0x7F,
// anything after .csv, or an empty name gives nothing.
TEST(ReceivedList, AFileNamesItsPlayerByTheListNameInAnyLetterCase) {
  const NameCase cases[] = {
      {"Alice.Course.List.csv", "Alice"},          {"ALICE.COURSE.LIST.CSV", "ALICE"},
      {"bob42.course.list.csv", "bob42"},          {"7.Course.List.csv", "7"},
      {".Course.List.csv", std::nullopt},           // no name at all
      {"Bob Smith.Course.List.csv", std::nullopt},  // a blank: the prompt refuses it
      {"Bob_1.Course.List.csv", std::nullopt},      // an underscore
      {"Bob.1.Course.List.csv", std::nullopt},      // a full stop in the name
      {"Caf\xe9.Course.List.csv", std::nullopt},    // a letter beyond A to Z
      {"Bob.Course.List (1).csv", std::nullopt},    // as a browser renames a second download
      {"Bob.Course.List.csv.txt", std::nullopt},   {"Bob.csv", std::nullopt},
      {"Course.List.csv", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(playerOfListFileName(c.fileName), c.player);
  }
}

TEST(ReceivedList, WindowsDeviceNamesAreToldApart) {
  // Device names match in any case; COM and LPT count only with a single digit 0 to 9 after them,
  // so COM and COM10 are no device, and AUX1 is none either.
  for (const char* device : {"CON", "con", "Prn", "AUX", "nul", "COM1", "com9", "LPT0", "lpt3"}) {
    EXPECT_TRUE(isDeviceName(device)) << device;
  }
  for (const char* player : {"CONN", "CO", "Connie", "NULL", "COM", "COM10", "LPT", "COMA", "Bob", "AUX1"}) {
    EXPECT_FALSE(isDeviceName(player)) << player;
  }
}

// The offer is the run of ASCII letters and digits at the start of the name, ended by the first
// other byte. It is empty when the name starts with anything else or is empty.
TEST(ReceivedList, TheNameOfferedIsTheFileNamesLeadingLettersAndDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"Bob.Course.List (1).csv", "Bob"},
      {"dave_list.csv", "dave"},
      {"Eve2 courses.txt", "Eve2"},
      {"(copy) Carl.csv", ""},
      {"", ""},
  };
  for (const auto& [fileName, suggestion] : cases) EXPECT_EQ(suggestedPlayerName(fileName), suggestion) << fileName;
}

struct ContentCase {
  const char* what;
  std::string bytes;
  std::optional<std::string> refusal;  // nothing: a course list
};

// Lines may end in CR, LF or CR LF, and bytes above 0x7F pass, so both Windows-1252 and UTF-8 do.
// NUL and control bytes other than tab and the line ends are refused with their place counted from
// 1. A UTF-16 mark is reported as UTF-16 rather than as binary data at its first NUL.
TEST(ReceivedList, ACourseListIsTextOfCourseLines) {
  // A line exactly kLongestCourseLine bytes long passes and one more byte is refused; the refusal
  // names 4,096.
  const std::string longest(kLongestCourseLine, 'x');
  const ContentCase cases[] = {
      {"empty: a player with no courses", "", std::nullopt},
      {"CR LF", "Pebble Cove\r\nDune Links\r\n", std::nullopt},
      {"LF and no end after the last line", "Pebble Cove\nDune Links", std::nullopt},
      {"CR", "Pebble Cove\rDune Links\r", std::nullopt},
      {"blank lines", "\r\n\r\nA\r\n", std::nullopt},
      {"Windows-1252", "Caf\xe9 Links \x93Old\x94\r\n", std::nullopt},
      {"UTF-8 with its mark",
       "\xEF\xBB\xBF"
       "Caf\xC3\xA9 Links\r\n",
       std::nullopt},
      {"a tab", "St Aldous\t(Fantasy)\r\n", std::nullopt},
      {"the longest line", longest + "\r\n" + longest, std::nullopt},
      {"a line too long", longest + "x\r\n", "it holds a line of more than 4,096 bytes, longer than any course name"},
      {"a NUL", std::string("Pebble\0Cove\r\n", 13), "it is not a text file (binary data at byte 7)"},
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "it is not a text file (binary data at byte 7)"},
      {"UTF-16 with its mark", std::string("\xFF\xFEP\0e\0", 6),
       "it is UTF-16 text (Notepad's \"Unicode\"), not the 8-bit text of a course list"},
      {"UTF-16, big end first", std::string("\xFE\xFF\0P\0e", 6),
       "it is UTF-16 text (Notepad's \"Unicode\"), not the 8-bit text of a course list"},
      {"a bell", "Pebble\aCove\r\n", "it is not a text file (binary data at byte 7)"},
      {"an escape", "Pebble \x1b[1mCove\r\n", "it is not a text file (binary data at byte 8)"},
      // Counted from 1 over the whole file, line ends included, with the thousands marked.
      {"binary data further in", std::string(2000, 'x') + "\r\n" + std::string(1000, 'y') + "\x01",
       "it is not a text file (binary data at byte 3,003)"},
      {"binary data first", std::string("\0Pebble", 7), "it is not a text file (binary data at byte 1)"},
  };
  // Worked places: in the PNG header CR and LF pass and 0x1A is byte 7. In the case further in,
  // 2,000 x's, CR LF and 1,000 y's fill bytes 1 to 3,002, so the 0x01 is byte 3,003.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(whyNotACourseList(c.bytes), c.refusal);
  }
}

TEST(ReceivedList, CountsAreShownWithTheirThousandsMarked) {
  EXPECT_EQ(groupedNumber(0), "0");
  EXPECT_EQ(groupedNumber(999), "999");
  EXPECT_EQ(groupedNumber(1000), "1,000");
  EXPECT_EQ(groupedNumber(32767), "32,767");
  // kReceivedListLimit is 16 MiB, which groupedNumber marks as 16,777,216.
  EXPECT_EQ(groupedNumber(kReceivedListLimit), "16,777,216");
  EXPECT_EQ(kReceivedListLimit, 16u * 1024u * 1024u);
}

}  // namespace
}  // namespace fwx
