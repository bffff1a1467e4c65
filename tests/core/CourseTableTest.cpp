/*
 * Checks the course table built from a registry export. It covers the fixed-position cuts of name
 * and file lines, which lines enter the table and in what order, and the lookup of a course's file
 * by name with its three outcomes.
 */
#include <gtest/gtest.h>

#include "courses/CourseTable.h"

namespace fwx {
namespace {

using Kind = CourseTableEntry::Kind;
using Outcome = CourseFileLookup::Outcome;

struct CutCase {
  const char* line;
  const char* value;
};

// `"Name"="` is 8 characters, so the value starts at index 8 and the last character is dropped. A
// line too short gives an empty name. The dword line keeps "word:0000001", and a leading x shifts
// the cut by one.
TEST(CourseTable, CutsTheNameFromTheNinthToTheSecondLastCharacter) {
  const CutCase cases[] = {
      {R"("Name"="Pebble Cove")", "Pebble Cove"},
      {R"("Name"="")", ""},
      {R"("Name")", ""},
      {R"("Name"="Say \"Hi\"")", R"(Say \"Hi\")"},   // no unescaping
      {R"("Name"="A\\B")", R"(A\\B)"},               // backslashes stay doubled in names
      {R"(x"Name"="Dune")", R"("Dune)"},             // counted from the line's start
      {R"("Name"=dword:00000012)", "word:0000001"},  // any value after the name is cut alike
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(courseNameOfLine(c.line), c.value);
  }
}

// `"Filename"="` is 12 characters, so the cut starts at index 12 and drops the last character.
// Each doubled backslash becomes one, so four in a row leave two.
TEST(CourseTable, CutsThePathFromTheThirteenthCharacterAndUndoublesBackslashes) {
  const CutCase cases[] = {
      {R"("Filename"="C:\\Games\\Courses\\dune.crs")", R"(C:\Games\Courses\dune.crs)"},
      {R"("Filename"="D:\\x.crs")", R"(D:\x.crs)"},
      {R"("Filename"="")", ""},
      {R"("Filename")", ""},
      {R"("Filename"="C:\\\\server\\a.crs")", R"(C:\\server\a.crs)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(courseFilePathOfLine(c.line), c.value);
  }
}

// Only lines with the exact-case keys enter, in export order; "FileName" and "name" are skipped. A
// line holding both keys gives two entries. Each is cut by position from the whole line, so the
// file entry of the last line is `Filename"="B`.
TEST(CourseTable, TakesNameAndFileLinesInExportOrderAndSkipsTheRest) {
  const Lines exportLines = {
      "REGEDIT4",
      "",
      R"([HKEY_LOCAL_MACHINE\SOFTWARE\Sierra on-line\PGAGOLF\3.0\Courses\Dune])",
      R"("Name"="Dune Links")",
      R"("Filename"="C:\\Crs\\dune.crs")",
      R"("Holes"=dword:00000012)",
      R"("FileName"="C:\\not\\this.crs")",
      R"("name"="not this")",
      "",
      R"("Name"="Cove")",  // no file line
      R"("Name"="A" "Filename"="B")",
  };
  const CourseTable expected = {
      {Kind::Name, "Dune Links"},          {Kind::FilePath, R"(C:\Crs\dune.crs)"}, {Kind::Name, "Cove"},
      {Kind::Name, R"(A" "Filename"="B)"}, {Kind::FilePath, R"(Filename"="B)"},
  };
  EXPECT_EQ(courseTableFromExport(exportLines), expected);
}

// A name's file is the FilePath entry right after it; a following name or the table's end gives
// NoFileLine. Exact matches are tried first, so "AB" finds ab2.crs even though `A\\B` comes
// earlier. The cleaning lets "Rock n Roll 2" match a name with quotes, backslashes and '>'.
TEST(CourseTable, FindsTheCourseFileAfterTheCourseName) {
  const CourseTable table = {
      {Kind::Name, "Dune Links"},
      {Kind::FilePath, R"(C:\Crs\dune.crs)"},
      {Kind::Name, "Cove"},
      {Kind::Name, R"(Rock \"n\" Roll >2)"},
      {Kind::FilePath, R"(C:\Crs\rock.crs)"},
      {Kind::Name, "Dune Links"},
      {Kind::FilePath, R"(C:\Crs\second.crs)"},
      {Kind::Name, R"(A\\B)"},
      {Kind::FilePath, R"(C:\Crs\ab.crs)"},
      {Kind::Name, "AB"},
      {Kind::FilePath, R"(C:\Crs\ab2.crs)"},
      {Kind::Name, "Last"},
  };
  struct Case {
    const char* chosen;
    Outcome outcome;
    const char* path;
  };
  const Case cases[] = {
      {"Dune Links", Outcome::Found, R"(C:\Crs\dune.crs)"},     // the first equal name decides
      {"Rock n Roll 2", Outcome::Found, R"(C:\Crs\rock.crs)"},  // found through the cleaning
      {"AB", Outcome::Found, R"(C:\Crs\ab2.crs)"},              // an exact match goes first
      {"Cove", Outcome::NoFileLine, ""},                        // followed by another name
      {"Last", Outcome::NoFileLine, ""},                        // the table's last entry
      {"dune links", Outcome::NoEntry, ""},                     // names compare exactly
      {R"(C:\Crs\dune.crs)", Outcome::NoEntry, ""},             // paths are not names
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    const CourseFileLookup lookup = findCourseFile(table, c.chosen);
    EXPECT_EQ(lookup.outcome, c.outcome);
    EXPECT_EQ(lookup.filePath, c.path);
  }
}

}  // namespace
}  // namespace fwx
