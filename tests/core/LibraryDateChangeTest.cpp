/*
 * Tests dateChangeFor, which takes a course-window library entry and the library table and returns
 * either a refusal message or a request. A library table here is a list in which each name line
 * may be followed by a path line. A request holds the library's file name with ".clb" added, the
 * date text, and the path found in the table. Entries carrying the missing or stock mark, and
 * entries with no " - " separator, are refused. Any other entry is cut at its first " - ", and the
 * name part is looked up in the table.
 */
#include <gtest/gtest.h>

#include "courses/LibraryClassifier.h"
#include "courses/LibraryDateChange.h"

namespace fwx {
namespace {

TEST(DateChangeRequest, RefusesEntriesWithoutAFileToDate) {
  // The table gives Oak Trees a path, yet a bare "Oak Trees" entry is still refused, because an
  // entry with no " - date" part is treated as stock.
  const Lines table = {"Oak Trees", R"(C:\Libs\oak.clb)"};
  const std::pair<const char*, const char*> cases[] = {
      {"Cacti   (--> MISSING <--)", kMissingLibraryMessage},
      {"   (--> MISSING <--)", kMissingLibraryMessage},
      {"Rocks - 3   (--> MISSING <--)", kMissingLibraryMessage},  // the missing mark goes first
      {"Monterey <STOCK>", kStockLibraryMessage},
      {"No File Lib <STOCK>", kStockLibraryMessage},
      {"Whisperwood Golf", kStockLibraryMessage},  // neither mark nor date
      {"Oak Trees", kStockLibraryMessage},
  };
  for (const auto& [entry, message] : cases) {
    SCOPED_TRACE(entry);
    // The refusal is decided from the entry text alone; the table does not turn a refused entry
    // into a request.
    EXPECT_EQ(dateChangeFor(entry, table).refusal, message);
  }
}

TEST(DateChangeRequest, HandsOverNameDateAndPath) {
  struct Case {
    const char* what;
    const char* entry;
    Lines table;
    DateChangeRequest expected;
  };
  // The expectations show the lookup rules. The path is the line after the last equal name line. A
  // line taken as a path is not searched as a name. A name on the final line gets an empty path.
  // With {"Twin", "Twin", "C:\c.clb"}, the first Twin takes the second Twin as its path, and the
  // search goes on from the third line.
  const Case cases[] = {
      {"a dated entry",
       "Oak Trees - 14/03/2002 13:00:00",
       {"Bridges", R"(C:\Libs\bridges.clb)", "Oak Trees", R"(C:\Libs\oak.clb)"},
       {"Oak Trees.clb", "14/03/2002 13:00:00", R"(C:\Libs\oak.clb)"}},
      {"a name holding \" - \" is cut at its first one and matches no line",
       "Rocks - Big - 14/03/2002",
       {"Rocks - Big", R"(C:\Libs\rocks.clb)"},
       {"Rocks.clb", "Big - 14/03/2002", ""}},
      {"the shortened name can match another library",
       "Rocks - Big - 14/03/2002",
       {"Rocks - Big", R"(C:\Libs\big.clb)", "Rocks", R"(C:\Libs\rocks.clb)"},
       {"Rocks.clb", "Big - 14/03/2002", R"(C:\Libs\rocks.clb)"}},
      {"the last equal line gives the path",
       "Twin - d",
       {"Twin", R"(C:\a.clb)", "Twin", R"(C:\b.clb)"},
       {"Twin.clb", "d", R"(C:\b.clb)"}},
      {"a line taken as a path is not searched itself",
       "Twin - d",
       {"Twin", "Twin", R"(C:\c.clb)"},
       {"Twin.clb", "d", "Twin"}},
      {"a name on the last line gets an empty path", "Tail - d", {"Other", "Tail"}, {"Tail.clb", "d", ""}},
      {"an empty date text", "Oak - ", {"Oak", R"(C:\oak.clb)"}, {"Oak.clb", "", R"(C:\oak.clb)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DateChangeDecision decision = dateChangeFor(c.entry, c.table);
    EXPECT_EQ(decision.refusal, "");
    EXPECT_EQ(decision.request, c.expected);
  }
}

TEST(DateChangeRequest, ADateBeyondWindows1252IsHandedOverWholeAndTheNameInEightBits) {
  const std::string koreanDate = "2002\xEB\x85\x84 03\xEC\x9B\x94 14\xEC\x9D\xBC";
  const Lines table = {"Caf\xe9 Trees", "C:\\Libs\\cafe.clb"};
  // datedEntry builds "name - date". Splitting that entry must return the multi-byte date
  // unchanged and keep the name's single byte in the file name.
  const DateChangeDecision decision = dateChangeFor(datedEntry("Caf\xe9 Trees", koreanDate), table);
  EXPECT_EQ(decision.refusal, "");
  EXPECT_EQ(decision.request.currentDateText, koreanDate);
  EXPECT_EQ(decision.request.libraryFileName, "Caf\xe9 Trees.clb");
  EXPECT_EQ(decision.request.path, "C:\\Libs\\cafe.clb");
}

}  // namespace
}  // namespace fwx
