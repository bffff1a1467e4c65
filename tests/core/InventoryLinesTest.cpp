#include <gtest/gtest.h>

#include "inventory/CourseInventory.h"
#include "inventory/ExportLines.h"
#include "inventory/LibraryInventory.h"
#include "inventory/StoredLists.h"

namespace fwx {
namespace {

TEST(ExportLines, PatternsAreExactAndTheValueStartsAtTheEighthCharacter) {
  EXPECT_TRUE(isNameLine("\"Name\"=\"Pasatiempo Golf Club\""));
  EXPECT_EQ(nameLineValue("\"Name\"=\"Pasatiempo Golf Club\""), "\"Pasatiempo Golf Club\"");
  // "Filename"= is a file line and not a name line: the letter before "name" is "e", in lower case.
  EXPECT_TRUE(isFilenameLine("\"Filename\"=\"C:\\\\x.clb\""));
  EXPECT_FALSE(isNameLine("\"Filename\"=\"C:\\\\x.clb\""));
  EXPECT_FALSE(isNameLine("\"name\"=\"x\""));
  EXPECT_FALSE(isNameLine("\"Name\" = \"x\""));
  // Found anywhere, but cut from the start of the line.
  EXPECT_TRUE(isNameLine("xx\"Name\"=\"Ab\""));
  EXPECT_EQ(nameLineValue("xx\"Name\"=\"Ab\""), "\"=\"Ab\"");
  EXPECT_EQ(nameLineValue("\"Name\"="), "");
}

TEST(LibraryList, NameThenFileLineWithoutQuotesAndBackslashesKept) {
  const Lines exported = {
      "REGEDIT4",
      "",
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries\\walls]",
      "\"Name\"=\"walls & fences\"",
      "\"Filename\"=\"C:\\\\Sierra\\\\libs\\\\walls.clb\"",
      "\"Version\"=dword:00000001",
      "\"Name\"=\"Quote \\\"Q\\\" lib\"",
      "\"Name\"=\"My Filename lib\"",
      "\"Name\"=\"\"",
  };
  const Lines list = libraryListFromExport(exported);
  EXPECT_EQ(list, (Lines{"walls & fences", "Filename=C:\\\\Sierra\\\\libs\\\\walls.clb", "Quote \\Q\\ lib",
                         "My Filename lib", ""}));
  // A name holding "Filename" stays in the file but is no installed library; an empty name is.
  EXPECT_EQ(installedLibraryNames(list), (Lines{"walls & fences", "Quote \\Q\\ lib", ""}));
}

TEST(LibraryList, ALineThatIsBothGivesTheNameFormFirst) {
  EXPECT_EQ(libraryListFromExport({"\"Name\"=\"a\" \"Filename\"=\"b\""}), (Lines{"a Filename=b", "Name=a Filename=b"}));
}

TEST(CourseNames, OnlyARepeatOfTheLineRightBeforeIsDropped) {
  const Lines exported = {"\"Name\"=\"A\"", "\"Filename\"=\"C:\\\\a.crs\"", "\"Name\"=\"A\"", "\"Name\"=\"B\"",
                          "\"Name\"=\"A\""};
  EXPECT_EQ(installedCoursesFromExport(exported), (Lines{"A", "B", "A"}));
}

TEST(CourseNames, CleaningComesAfterDroppingRepeats) {
  const Lines exported = {
      "\"Name\"=\"Dune >Links\"",
      "\"Name\"=\"Dune Links\"",            // equal to the one before only once cleaned: both stay
      "\"Name\"=\"Say \\\"Hi\\\" Links\"",  // an escaped quote loses its backslash and its quote
      "\"Name\"=\"\"",                      // an empty name becomes an empty line
  };
  EXPECT_EQ(installedCoursesFromExport(exported), (Lines{"Dune Links", "Dune Links", "Say Hi Links", ""}));
}

TEST(CourseNames, AnEmptyValueFirstIsDroppedAsARepeatOfTheEmptyStart) {
  EXPECT_EQ(installedCoursesFromExport({"\"Name\"=", "\"Name\"=\"X\""}), (Lines{"X"}));
  EXPECT_EQ(installedCoursesFromExport({}), Lines{});
}

TEST(StoredLists, EntryIsTheNameBeforeTheFirstDotTwoBlanksAndTheDate) {
  EXPECT_EQ(storedListEntry("Bob.Course.List.csv", "13/12/2026 09:00:00"), "Bob  13/12/2026 09:00:00");
  EXPECT_EQ(storedListEntry("odd", "d"), "odd  d");
  EXPECT_EQ(playerOfStoredListEntry("Bob  13/12/2026 09:00:00"), "Bob");
  EXPECT_EQ(playerOfStoredListEntry(storedListEntry(".csv", "x")), "");
}

TEST(StoredLists, AnEntryIsUtf8LikeItsDateAndGivesBackTheEightBitPlayerName) {
  const std::string greekAfternoon = "14/03/2002 01:05:07 \xCE\xBC\xCE\xBC";
  const std::string entry = storedListEntry("Am\xe9lie.Course.List.csv", greekAfternoon);
  EXPECT_EQ(entry, "Am\xC3\xA9lie  " + greekAfternoon);
  EXPECT_EQ(playerOfStoredListEntry(entry), "Am\xe9lie");
}

}  // namespace
}  // namespace fwx
