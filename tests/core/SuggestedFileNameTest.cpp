/*
 * Checks suggestedFileName against a table of names. Each character that Windows forbids in a file
 * name becomes an underscore, and so does each control character such as CR, LF, tab or DEL.
 * Letters in Windows-1252 or UTF-8, dots, blanks and other punctuation pass through unchanged, and
 * an empty name stays empty.
 */
#include "platform/files/SuggestedFileName.h"

#include <gtest/gtest.h>

#include <string>

// Names offered in save dialogs hold no character a file name cannot hold.
namespace fwx {
namespace {

// One row of the table: a description for the failure trace, the input, and the name expected
// back.
struct NameCase {
  const char* what;
  std::string name;
  std::string suggested;
};

TEST(SuggestedFileName, ReplacesEveryCharacterWindowsForbidsAndKeepsTheRest) {
  const NameCase cases[] = {
      {"a plain name", "Message for amy.txt", "Message for amy.txt"},
      {"a double quote, which a file dialog splits at", "Message for Zo\"e.txt", "Message for Zo_e.txt"},
      {"every forbidden character", "Courses a\\b/c:d*e?f\"g<h>i|j lacks.csv", "Courses a_b_c_d_e_f_g_h_i_j lacks.csv"},
      {"markup", "Courses <i>Eve lacks.csv", "Courses _i_Eve lacks.csv"},
      {"a line break and a tab", "Message for Al\r\nan\t.txt", "Message for Al__an_.txt"},
      {"DEL",
       "a\x7F"
       "b.txt",
       "a_b.txt"},
      {"Windows-1252 letters stay", "Courses Ren\xE9 lacks.csv", "Courses Ren\xE9 lacks.csv"},
      {"UTF-8 letters stay", "Courses Ren\xC3\xA9 \xE2\x82\xAC lacks.csv",
       "Courses Ren\xC3\xA9 \xE2\x82\xAC lacks.csv"},
      {"dots, blanks and other punctuation stay", "Courses O'Neil (2) & co. lacks.csv",
       "Courses O'Neil (2) & co. lacks.csv"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    // Labels any failure with the row's description, so the trace shows which row broke.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(suggestedFileName(c.name), c.suggested);
  }
}

}  // namespace
}  // namespace fwx
