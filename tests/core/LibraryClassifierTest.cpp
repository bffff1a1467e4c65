#include <gtest/gtest.h>

#include "courses/LibraryClassifier.h"
#include "courses/LibraryTable.h"

namespace fwx {
namespace {

using Kind = LibraryClass::Kind;

TEST(LibraryTable, TurnsDriveCFileLinesIntoPlainPaths) {
  const Lines list = {
      "walls & fences",
      R"(Filename=C:\\Libs\\walls.clb)",
      R"(Filename=D:\\Libs\\far.clb)",   // other drives stay file lines
      R"(filename=C:\\Libs\\low.clb)",   // exact case only
      R"(Filename=c:\\Libs\\low.clb)",   // the drive letter too
      R"(Filename=C:\Libs\single.clb)",  // needs the doubled backslash
      R"(Filename=C:\\)",
      "",
  };
  const Lines expected = {
      "walls & fences",
      R"(C:\Libs\walls.clb)",
      R"(Filename=D:\\Libs\\far.clb)",
      R"(filename=C:\\Libs\\low.clb)",
      R"(Filename=c:\\Libs\\low.clb)",
      R"(Filename=C:\Libs\single.clb)",
      R"(C:\)",
      "",
  };
  EXPECT_EQ(libraryTableFromList(list), expected);
}

TEST(LibraryTable, APathLineHasColonBackslashAsItsSecondAndThirdCharacters) {
  const std::pair<const char*, bool> cases[] = {
      {R"(C:\Libs\a.clb)", true}, {R"(D:\)", true}, {R"(Filename=D:\\a)", false}, {"C:", false},
      {R"(\\server\a)", false},   {"", false},
  };
  for (const auto& [line, isPath] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(isLibraryPathLine(line), isPath);
  }
}

class LibraryClassification : public ::testing::Test {
 protected:
  const Lines installed = {"Oak Trees", "No File Lib", "Far Drive", "Bridges", "Monterey", "Twice", "Tail"};
  const Lines table = libraryTableFromList({
      "Oak Trees",
      R"(Filename=C:\\Libs\\oak.clb)",
      "No File Lib",
      "Far Drive",
      R"(Filename=D:\\Libs\\far.clb)",
      "Monterey",
      R"(Filename=C:\\Libs\\monterey.clb)",
      "buildings",
      "walls & fences",
      R"(Filename=C:\\Game\\walls.clb)",
      "Twice",
      "Twice",
      R"(Filename=C:\\Libs\\twice.clb)",
      "Tail",
  });
  const LibraryClassifier classifier{installed, table};
};

TEST_F(LibraryClassification, ClassifiesEachNameByTheRules) {
  struct Case {
    const char* name;
    LibraryClass expected;
  };
  const Case cases[] = {
      {"Oak Trees", {Kind::Dated, R"(C:\Libs\oak.clb)"}},
      {"No File Lib", {Kind::Stock, ""}},                         // the next line is another library
      {"Far Drive", {Kind::Stock, ""}},                           // a file on another drive is no path here
      {"Monterey", {Kind::Stock, ""}},                            // never dated, even with a file
      {"buildings", {Kind::Stock, ""}},                           // a stock name in the table without a file
      {"walls & fences", {Kind::Dated, R"(C:\Game\walls.clb)"}},  // a stock name with a file
      {"Twice", {Kind::Stock, ""}},                               // the first equal line decides
      {"Tail", {Kind::Stock, ""}},                                // the last line: nothing after it
      {"Bridges", {Kind::Unlisted, ""}},                          // installed, not in the table
      {"Whisperwood Golf", {Kind::Unlisted, ""}},
      {"Buildings", {Kind::Missing, ""}},  // names compare exactly
      {"oak trees", {Kind::Missing, ""}},
      {"", {Kind::Missing, ""}},
      {"Unknown Lib", {Kind::Missing, ""}},
      {R"(C:\Libs\oak.clb)", {Kind::Missing, ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(classifier.classify(c.name), c.expected);
  }
}

TEST(LibraryClassifier, KnowsEveryStockNameWithoutTheLibraryTable) {
  const LibraryClassifier withoutTable({}, {});
  for (std::string_view stock : kStockNames) {
    SCOPED_TRACE(stock);
    // "Monterey" is stock only when the table holds anything at all.
    EXPECT_EQ(withoutTable.classify(std::string(stock)).kind, Kind::Unlisted);
  }
  const LibraryClassifier withTable({}, {"Some Lib"});
  EXPECT_EQ(withTable.classify("Monterey").kind, Kind::Stock);
  EXPECT_EQ(withTable.classify("tournament").kind, Kind::Unlisted);
}

TEST(LibraryClassifier, WritesEachEntryForm) {
  EXPECT_EQ(datedEntry("Oak Trees", "14/03/2002 13:00:00"), "Oak Trees - 14/03/2002 13:00:00");
  EXPECT_EQ(stockEntry("Monterey"), "Monterey <STOCK>");
  EXPECT_EQ(missingEntry("Cacti"), "Cacti   (--> MISSING <--)");
  EXPECT_EQ(missingEntry(""), "   (--> MISSING <--)");
}

}  // namespace
}  // namespace fwx
