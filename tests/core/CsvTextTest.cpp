/*
 * Checks the CSV text written for one field and for whole records.
 */
#include <gtest/gtest.h>

#include "text/CsvText.h"

namespace fwx {
namespace {

// A field is quoted when it holds a comma, a quote, a line break, or a leading or trailing blank,
// and inner quotes are doubled. A leading =, +, - or @ gets an apostrophe first, inside the quotes
// when quoting is also needed. An = inside a field is left alone.
TEST(CsvText, QuotesOnlyWhatNeedsItAndDoublesQuotes) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"Oak Trees", "Oak Trees"},
      {"", ""},
      {"walls, fences", "\"walls, fences\""},
      {"Rock \"n\" Roll", "\"Rock \"\"n\"\" Roll\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"lf\nonly", "\"lf\nonly\""},
      {" padded ", "\" padded \""},
      {"C:\\Golf\\a.crs", "C:\\Golf\\a.crs"},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},  // never a formula in a spreadsheet
      {"+1", "'+1"},
      {"-lib", "'-lib"},
      {"@home", "'@home"},
      {"a=b", "a=b"},
  };
  for (const auto& c : cases) EXPECT_EQ(csvField(c.field), c.written) << c.field;
}

// An empty table gives empty text.
TEST(CsvText, EveryRecordEndsInCrLf) {
  EXPECT_EQ(csvText({{"Library", "Courses"}, {"Cacti", "4"}, {"a,b", ""}}),
            "Library,Courses\r\nCacti,4\r\n\"a,b\",\r\n");
  EXPECT_EQ(csvText({}), "");
}

}  // namespace
}  // namespace fwx
