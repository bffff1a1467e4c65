// The program's settings file holds the prefix chosen last and the windows' places: each is
// written into its own section, and every other section stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/FileContent.h"
#include "support/TempFolder.h"
#include "usersettings/ProgramSettingsFile.h"
#include "usersettings/WindowPlacesText.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

// The cases fix how withSectionReplaced rebuilds the text. A section runs from its header to the
// next header. A replaced section keeps its place, and a new one goes at the end after one blank
// line. An empty sectionText takes the section out together with the blank line that parted it
// from a neighbour. Every line outside the section, comments included, is kept.
TEST(SettingsSections, OneSectionIsReplacedAndEveryOtherLineKept) {
  // The section texts are given as a caller passes them: the header included and every line ended
  // by "\n".
  const std::string prefix = "[GamePrefix]\nlauncher=Lutris\npath=/g\n";
  const std::string places = "[WindowGeometry]\nMainWindow=40 30 1100 560\n";
  struct Case {
    const char* name;
    std::string text;
    std::string section;
    std::string sectionText;
    std::string expected;
  };
  // The case "added after a last line with no end" shows the traced example: the text ends in "1 2
  // 3 4" with no line end, so "\n\n" is put after it, ending that line and leaving one blank line
  // before the new section. In the CR LF case the other section's CR LF lines come through byte
  // for byte, while the new section keeps the LF ends it was given. A header is matched with
  // blanks around it ignored, but its name must match whole, so "[GamePrefixes]" is another
  // section.
  const Case cases[] = {
      {"a new file", "", "GamePrefix", prefix, prefix},
      {"the only section", "[GamePrefix]\npath=/old\n", "GamePrefix", prefix, prefix},
      {"added after another, a blank line between", places, "GamePrefix", prefix, places + "\n" + prefix},
      {"added after a last line with no end", "[WindowGeometry]\nMainWindow=1 2 3 4", "GamePrefix", prefix,
       "[WindowGeometry]\nMainWindow=1 2 3 4\n\n" + prefix},
      {"replaced before another", "[GamePrefix]\npath=/old\n\n" + places, "GamePrefix", prefix, prefix + "\n" + places},
      {"replaced between two", "; by hand\n[A]\na=1\n\n[GamePrefix]\npath=/old\n\n[B]\nb=2\n", "GamePrefix", prefix,
       "; by hand\n[A]\na=1\n\n" + prefix + "\n[B]\nb=2\n"},
      {"taken out, the other kept", prefix + "\n" + places, "GamePrefix", "", places},
      {"taken out last, the other kept", places + "\n" + prefix, "GamePrefix", "", places},
      {"taken out of a file of it alone", prefix, "GamePrefix", "", ""},
      {"CR LF lines of another section kept", "[A]\r\na=1\r\n\r\n[GamePrefix]\r\npath=/old\r\n", "GamePrefix", prefix,
       "[A]\r\na=1\r\n\r\n" + prefix},
      {"a header with blanks", "  [GamePrefix]  \npath=/old\n", "GamePrefix", prefix, prefix},
      {"a similar name is another section", "[GamePrefixes]\nx=1\n", "GamePrefix", prefix,
       "[GamePrefixes]\nx=1\n\n" + prefix},
      {"the places section", prefix + "\n[WindowGeometry]\nMainWindow=0 0 9 9\n", "WindowGeometry", places,
       prefix + "\n" + places},
  };
  // SCOPED_TRACE puts the case's name on any failure inside the loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(withSectionReplaced(c.text, c.section, c.sectionText), c.expected);
  }
}

// windowPlacesText writes the keys in the map's sorted order, so LibraryCheckWindow comes before
// MainWindow. Each value is written as x y width height with single spaces. An empty map gives
// empty text rather than a lone header, so writing it takes the section out.
TEST(SettingsSections, WindowPlacesAreReadableLinesThatComeBack) {
  const std::map<std::string, ScreenRect> places{{"MainWindow", {40, 30, 1100, 560}},
                                                 {"LibraryCheckWindow", {-1200, 0, 760, 620}}};
  const std::string text = windowPlacesText(places);
  EXPECT_EQ(text, "[WindowGeometry]\nLibraryCheckWindow=-1200 0 760 620\nMainWindow=40 30 1100 560\n");
  EXPECT_EQ(windowPlacesIn(text), places);
  EXPECT_EQ(windowPlacesText({}), "");

  struct Case {
    const char* name;
    std::string line;
    bool read;
  };
  // A line is read only if it holds exactly four whitespace-separated numbers, each fitting an
  // int, with width and height above zero. Blanks around the key and the numbers are allowed. A
  // negative position is accepted, as the -1200 above shows. A line failing any rule gives no
  // entry for its key.
  const Case cases[] = {
      {"four numbers", "W=1 2 3 4", true},
      {"blanks around", "W =  1  2 3 4  ", true},
      {"three numbers", "W=1 2 3", false},
      {"five numbers", "W=1 2 3 4 5", false},
      {"commas: a list", "W=1,2,3,4", false},
      {"no width", "W=1 2 0 4", false},
      {"a negative height", "W=1 2 3 -4", false},
      {"not a number", "W=1 2 three 4", false},
      {"beyond an int", "W=1 2 99999999999 4", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Counting "W" tells whether this one line was taken.
    EXPECT_EQ(windowPlacesIn("[WindowGeometry]\n" + c.line + "\n").count("W"), c.read ? 1U : 0U);
  }
}

// writeSettingsFile and writeSettingsSection write the same file, and each rewrites only its own
// section.
TEST(SettingsSections, ThePrefixAndThePlacesAreWrittenWithoutLosingEachOther) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "fairwaydex/fairwaydex.conf";
  const StoredPrefix golf{"/home/x/golf", "Lutris"};
  const std::string places = windowPlacesText({{"MainWindow", {40, 30, 1100, 560}}});
  const auto placesIn = [&] { return windowPlacesIn(test::fileContent(file)); };

  ASSERT_TRUE(writeSettingsFile(file, golf));
  ASSERT_TRUE(writeSettingsSection(file, kWindowPlacesSection, places, "."));
  EXPECT_EQ(readSettingsFile(file).value(), golf);
  EXPECT_EQ(placesIn().at("MainWindow"), (ScreenRect{40, 30, 1100, 560}));

  // Another prefix chosen, then forgotten: the places stay.
  const StoredPrefix other{"/home/x/other", "Bottles"};
  ASSERT_TRUE(writeSettingsFile(file, other));
  EXPECT_EQ(readSettingsFile(file).value(), other);
  EXPECT_EQ(placesIn().size(), 1U);
  // With std::nullopt the prefix is forgotten: reading still succeeds, but holds no prefix. The
  // GamePrefix section goes with its blank line, leaving exactly the places text.
  ASSERT_TRUE(writeSettingsFile(file, std::nullopt));
  EXPECT_EQ(readSettingsFile(file).value(), std::nullopt);
  EXPECT_EQ(test::fileContent(file), places);

  // A file of the prefix alone is written byte for byte as before.
  fs::remove(file);
  ASSERT_TRUE(writeSettingsFile(file, golf));
  // With no other section, the prefix section is the whole file, with launcher before path.
  EXPECT_EQ(test::fileContent(file), "[GamePrefix]\nlauncher=Lutris\npath=/home/x/golf\n");

  // A section of something else, written by hand, stays through both writers.
  std::ofstream(file, std::ios::binary | std::ios::app) << "\n[Hand]\nnote=kept\n";
  ASSERT_TRUE(writeSettingsSection(file, kWindowPlacesSection, places, "."));
  ASSERT_TRUE(writeSettingsFile(file, other));
  EXPECT_NE(test::fileContent(file).find("[Hand]\nnote=kept\n"), std::string::npos) << test::fileContent(file);
  EXPECT_EQ(readSettingsFile(file).value(), other);
  EXPECT_EQ(placesIn().size(), 1U);
}

}  // namespace
}  // namespace fwx
