// The date texts in the locales and time zones set for the test. POSIX only (setlocale and TZ
// set the locale and the time zone).
#include <gtest/gtest.h>

#include <chrono>

#include "platform/files/FileDates.h"
#include "support/LocaleDateCases.h"
#include "support/LocaleForTest.h"
#include "support/TimeZoneForTest.h"

// The date text in the user's locale, one encoding (UTF-8) whatever the locale's own character
// set, with the year in full.
namespace fwx {
namespace {
using namespace std::chrono;

TEST(DateTextInEveryLocale, IsTheLocalesFormInUtf8) {
  test::TimeZoneForTest utc("UTC0");
  const auto afternoon = sys_days{2002y / 3 / 14} + 13h + 5min + 7s;
  const auto morning = sys_days{2002y / 3 / 14} + 9h + 5min + 7s;
  for (const auto& c : test::kLocaleDateCases) {
    SCOPED_TRACE(c.locale);
    test::LocaleForTest locale(c.locale);
    ASSERT_TRUE(locale.ok()) << "the locale " << c.locale << " is missing: tools/install-deps.sh test generates it";
    EXPECT_EQ(dateTimeText(afternoon), c.afternoon);
    EXPECT_EQ(dateTimeText(morning), c.morning);
  }
}

}  // namespace
}  // namespace fwx
