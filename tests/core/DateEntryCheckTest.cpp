/*
 * Checks checkDateEntry. It reads the six text boxes of a date and time, and either refuses the
 * entry with a message and the box it concerns, or accepts it with a date serial. The checks run
 * in stages over all boxes: not entered, then length, then characters, then values. The first
 * failure decides. Helpers start from one good entry and change only the boxes a case names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filetime/DateEntryCheck.h"

namespace fwx {
namespace {

// 15/06/2005 12:30:45, which passes every check; each case changes some of it.
DateEntry goodEntry() { return DateEntry{"15", "06", "2005", "12", "30", "45"}; }

// One box and its new text.
struct Change {
  DateBox box;
  std::string text;
};

// Changes are applied in order, so a later change to the same box replaces an earlier one.
DateEntry entryWith(const std::vector<Change>& changes) {
  DateEntry entry = goodEntry();
  for (const Change& change : changes) {
    switch (change.box) {
      case DateBox::Day: entry.day = change.text; break;
      case DateBox::Month: entry.month = change.text; break;
      case DateBox::Year: entry.year = change.text; break;
      case DateBox::Hour: entry.hour = change.text; break;
      case DateBox::Minute: entry.minute = change.text; break;
      case DateBox::Second: entry.second = change.text; break;
    }
  }
  return entry;
}

struct RefusalCase {
  const char* name;
  std::vector<Change> changes;
  DateBox box;
  const char* message;
};

// ASSERT_FALSE stops a case that is wrongly accepted before its refusal is read.
void expectRefusals(const std::vector<RefusalCase>& cases) {
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DateEntryVerdict verdict = checkDateEntry(entryWith(c.changes));
    ASSERT_FALSE(verdict.accepted());
    EXPECT_EQ(verdict.refusal->message, c.message);
    EXPECT_EQ(verdict.refusal->box, c.box);
  }
}

using B = DateBox;

// Cases are numbered in checking order, and each breaks one box so only its own check can fire.
// Empty text and the placeholder both count as not entered. Years before 1997 are refused, as are
// 0000 and 1996.
TEST(DateEntryCheck, EachCheckRefusesWithItsMessageAndBox) {
  expectRefusals({
      {"1 day placeholder", {{B::Day, "DD"}}, B::Day, "You have not entered a day number"},
      {"1 day empty", {{B::Day, ""}}, B::Day, "You have not entered a day number"},
      {"2 month placeholder", {{B::Month, "MM"}}, B::Month, "You have not entered a month number"},
      {"3 year placeholder", {{B::Year, "YYYY"}}, B::Year, "You have not entered a year number"},
      {"4 hour placeholder", {{B::Hour, "HH"}}, B::Hour, "You have not entered an hour number"},
      {"5 minutes placeholder", {{B::Minute, "MM"}}, B::Minute, "You have not entered a minute number"},
      {"6 seconds empty", {{B::Second, ""}}, B::Second, "You have not entered a seconds number"},
      {"7 year length", {{B::Year, "205"}}, B::Year, "Year must have 4 numbers in it"},
      {"8 month length", {{B::Month, "6"}}, B::Month, "Month must have 2 numbers in it"},
      {"9 day length", {{B::Day, "5"}}, B::Day, "Day must have 2 numbers in it"},
      {"10 hour length", {{B::Hour, "1"}}, B::Hour, "Hour must have 2 numbers in it"},
      {"11 minutes length", {{B::Minute, "3"}}, B::Minute, "Minutes must have 2 numbers in it"},
      {"12 seconds length", {{B::Second, "4"}}, B::Second, "Seconds must have 2 numbers in it"},
      {"13 year characters", {{B::Year, "20O5"}}, B::Year, "Invalid Characters in Year Box, use only numbers"},
      {"14 month characters", {{B::Month, "0x"}}, B::Month, "Invalid Characters in Month Box, use only numbers"},
      {"15 day characters", {{B::Day, "1/"}}, B::Day, "Invalid Characters in Day Box, use only numbers"},
      {"16 hour characters", {{B::Hour, "1:"}}, B::Hour, "Invalid Characters in Hour Box, use only numbers"},
      {"17 minutes characters", {{B::Minute, "-1"}}, B::Minute, "Invalid Characters in Minutes Box, use only numbers"},
      {"18 seconds characters", {{B::Second, "+5"}}, B::Second, "Invalid Characters in Seconds Box, use only numbers"},
      {"19 year 1996", {{B::Year, "1996"}}, B::Year, "ERROR the games not that old, put a real date in"},
      {"19 year 0000", {{B::Year, "0000"}}, B::Year, "ERROR the games not that old, put a real date in"},
      {"21 month 00",
       {{B::Month, "00"}},
       B::Month,
       "We play this game on Earth, here we have up to 12 months in a year"},
      {"21 month 13",
       {{B::Month, "13"}},
       B::Month,
       "We play this game on Earth, here we have up to 12 months in a year"},
      {"23 hour 24", {{B::Hour, "24"}}, B::Hour, "Use the 24 Earth Hours please ! 00 to 23"},
      {"24 minutes 60", {{B::Minute, "60"}}, B::Minute, "60 minutes in every hour on this planet ! 00 to 59"},
      {"25 seconds 60", {{B::Second, "60"}}, B::Second, "60 seconds in every minute on this planet ! 00 to 59"},
  });
}

// The day's upper limit is the month's length, and February's depends on the leap year. Day 00
// fails the same check and still names the month's length. The good entry's June applies wherever
// the month is unchanged.
TEST(DateEntryCheck, ADayBeyondTheMonthNamesTheMonth) {
  expectRefusals({
      {"32 January", {{B::Day, "32"}, {B::Month, "01"}}, B::Day, "Here on Earth we only have 31 days in January"},
      {"29 February 2023",
       {{B::Day, "29"}, {B::Month, "02"}, {B::Year, "2023"}},
       B::Day,
       "Here on Earth we only have 28 days in a February"},
      {"30 February 2024",
       {{B::Day, "30"}, {B::Month, "02"}, {B::Year, "2024"}},
       B::Day,
       "Here on Earth we only have 29 days in a Leap Year February"},
      {"29 February 2100, a century that is no leap year",
       {{B::Day, "29"}, {B::Month, "02"}, {B::Year, "2100"}},
       B::Day,
       "Here on Earth we only have 28 days in a February"},
      {"32 March", {{B::Day, "32"}, {B::Month, "03"}}, B::Day, "Here on Earth we only have 31 days in March"},
      {"31 April", {{B::Day, "31"}, {B::Month, "04"}}, B::Day, "Here on Earth we only have 30 days in April"},
      {"32 May", {{B::Day, "32"}, {B::Month, "05"}}, B::Day, "Here on Earth we only have 31 days in May"},
      {"31 June", {{B::Day, "31"}, {B::Month, "06"}}, B::Day, "Here on Earth we only have 30 days in June"},
      {"32 July", {{B::Day, "32"}, {B::Month, "07"}}, B::Day, "Here on Earth we only have 31 days in July"},
      {"32 August", {{B::Day, "32"}, {B::Month, "08"}}, B::Day, "Here on Earth we only have 31 days in August"},
      {"31 September", {{B::Day, "31"}, {B::Month, "09"}}, B::Day, "Here on Earth we only have 30 days in September"},
      {"32 October", {{B::Day, "32"}, {B::Month, "10"}}, B::Day, "Here on Earth we only have 31 days in October"},
      {"31 November", {{B::Day, "31"}, {B::Month, "11"}}, B::Day, "Here on Earth we only have 30 days in November"},
      {"32 December", {{B::Day, "32"}, {B::Month, "12"}}, B::Day, "Here on Earth we only have 31 days in December"},
      {"day 00", {{B::Day, "00"}, {B::Month, "04"}}, B::Day, "Here on Earth we only have 30 days in April"},
  });
}

// Checks run stage by stage, and within a stage in the order year, month, day, hour, minute,
// second for lengths, characters and values. Empty checks go day, month, year and onward.
// Lower-case "dd" is not a placeholder, passes the length check, and fails on characters; " 5"
// fails the same way. Day 32 with the good entry's June names June's 30 days.
TEST(DateEntryCheck, TheFirstFailingCheckWins) {
  expectRefusals({
      {"day before month", {{B::Day, "DD"}, {B::Month, "MM"}}, B::Day, "You have not entered a day number"},
      {"empty seconds before a letter in the year",
       {{B::Second, ""}, {B::Year, "2O05"}},
       B::Second,
       "You have not entered a seconds number"},
      {"lower-case dd is typed text, refused for its characters",
       {{B::Day, "dd"}},
       B::Day,
       "Invalid Characters in Day Box, use only numbers"},
      {"a blank and a digit", {{B::Day, " 5"}}, B::Day, "Invalid Characters in Day Box, use only numbers"},
      {"lengths: year before day", {{B::Day, "5"}, {B::Year, "205"}}, B::Year, "Year must have 4 numbers in it"},
      {"lengths before characters", {{B::Year, "2O05"}, {B::Month, "6"}}, B::Month, "Month must have 2 numbers in it"},
      {"characters: month before day",
       {{B::Day, "x1"}, {B::Month, "x6"}},
       B::Month,
       "Invalid Characters in Month Box, use only numbers"},
      {"year value before month value",
       {{B::Year, "1996"}, {B::Month, "13"}},
       B::Year,
       "ERROR the games not that old, put a real date in"},
      {"month before day",
       {{B::Month, "13"}, {B::Day, "32"}},
       B::Month,
       "We play this game on Earth, here we have up to 12 months in a year"},
      {"day before hour", {{B::Day, "32"}, {B::Hour, "24"}}, B::Day, "Here on Earth we only have 30 days in June"},
      {"hour before minutes before seconds",
       {{B::Hour, "99"}, {B::Minute, "99"}, {B::Second, "99"}},
       B::Hour,
       "Use the 24 Earth Hours please ! 00 to 23"},
  });
}

// Whole days count up from one day to the next, and the time adds its share of a day. 12:00 adds
// 0.5, 18:00 adds 0.75, and 23:59:59 adds 86399/86400. Year 9999 is still accepted.
TEST(DateEntryCheck, AcceptedEntriesGiveTheDateSerial) {
  const struct {
    const char* name;
    DateEntry entry;
    double serial;
  } cases[] = {
      {"first day of 1997", {"01", "01", "1997", "00", "00", "00"}, 35431.0},
      {"29 February 2000", {"29", "02", "2000", "00", "00", "00"}, 36585.0},
      {"29 February 2024 at noon", {"29", "02", "2024", "12", "00", "00"}, 45351.5},
      {"15 June 2005 18:00", {"15", "06", "2005", "18", "00", "00"}, 38518.75},
      {"last second of 9999", {"31", "12", "9999", "23", "59", "59"}, 2958465.0 + 86399.0 / 86400.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DateEntryVerdict verdict = checkDateEntry(c.entry);
    ASSERT_TRUE(verdict.accepted()) << verdict.refusal->message;
    EXPECT_DOUBLE_EQ(verdict.dateTime, c.serial);
  }
}

// A year is a leap year when divisible by 4, except centuries, which must also be divisible by
// 400. So 2100 is not a leap year and 2400 is.
TEST(DateEntryCheck, LeapYearsFollowTheGregorianRule) {
  const struct {
    int year;
    bool leap;
  } cases[] = {{1997, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {2400, true}, {9996, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(isLeapYear(c.year), c.leap);
  }
}

// Month and minute share "MM"; a box still showing its placeholder counts as not entered.
TEST(DateEntryCheck, PlaceholdersOfTheBoxes) {
  EXPECT_EQ(placeholderOf(B::Day), "DD");
  EXPECT_EQ(placeholderOf(B::Month), "MM");
  EXPECT_EQ(placeholderOf(B::Year), "YYYY");
  EXPECT_EQ(placeholderOf(B::Hour), "HH");
  EXPECT_EQ(placeholderOf(B::Minute), "MM");
  EXPECT_EQ(placeholderOf(B::Second), "SS");
}

}  // namespace
}  // namespace fwx
