/*
 * Checks the two conversions between a day-count serial and calendar fields: calendarFromSerial
 * gives year to second plus weekday, or nothing, and serialFromCalendar builds the serial. The
 * integer part counts days from 30 December 1899 and the fraction is the time of day. For negative
 * serials the size of the fraction still counts forwards from midnight, so -1.25 is day -1 (29
 * December 1899) at 06:00. Conversions round to the nearest second and refuse values outside the
 * years 100 to 9999, and fields beyond their range carry into the next unit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "filetime/DateSerial.h"

namespace fwx {
namespace {

// One second as a fraction of a day (1/86400), so 45351.0 + 3723 * kSecond is 29 February 2024 at
// 01:02:03.
constexpr double kSecond = 1.0 / 86400.0;

struct Expected {
  // dayOfWeek counts from 0 on Sunday: 2 January 2000 expects 0, and 1 January 1900, a Monday,
  // expects 1.
  int year, month, day, hour, minute, second, dayOfWeek;
};

// On a refused serial, ASSERT_TRUE returns only from this helper, so a loop over cases keeps going
// and reports each one.
void expectFields(double serial, const Expected& want) {
  const auto fields = calendarFromSerial(serial);
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(fields->year, want.year);
  EXPECT_EQ(fields->month, want.month);
  EXPECT_EQ(fields->day, want.day);
  EXPECT_EQ(fields->hour, want.hour);
  EXPECT_EQ(fields->minute, want.minute);
  EXPECT_EQ(fields->second, want.second);
  EXPECT_EQ(fields->dayOfWeek, want.dayOfWeek);
}

TEST(DateSerial, CountsDaysFromThe30thOfDecember1899) {
  const struct {
    double serial;
    Expected fields;
  } cases[] = {
      {0.0, {1899, 12, 30, 0, 0, 0, 6}},
      {2.0, {1900, 1, 1, 0, 0, 0, 1}},
      {61.0, {1900, 3, 1, 0, 0, 0, 4}},  // 1900 has no 29 February
      {35431.0, {1997, 1, 1, 0, 0, 0, 3}},
      {36526.5, {2000, 1, 1, 12, 0, 0, 6}},
      {45000.75, {2023, 3, 15, 18, 0, 0, 3}},
      {45351.0 + 3723 * kSecond, {2024, 2, 29, 1, 2, 3, 4}},
      {2958465.0 + 86399 * kSecond, {9999, 12, 31, 23, 59, 59, 5}},
      {-1.25, {1899, 12, 29, 6, 0, 0, 5}},  // before the zero day the fraction still runs forwards
      {-657434.5, {100, 1, 1, 12, 0, 0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    expectFields(c.serial, c.fields);
  }
}

TEST(DateSerial, RoundsToTheNearestSecond) {
  expectFields(36526.5 + 0.4 * kSecond, {2000, 1, 1, 12, 0, 0, 6});
  expectFields(36526.5 + 0.6 * kSecond, {2000, 1, 1, 12, 0, 1, 6});
  expectFields(36526.5 - 0.4 * kSecond, {2000, 1, 1, 12, 0, 0, 6});
  // Just before midnight rounds into the next day, on both sides of the zero day.
  expectFields(36526.0 + 86399.7 * kSecond, {2000, 1, 2, 0, 0, 0, 0});
  // -1 - 86399.7 s is day -1 at 23:59:59.7; rounding gives 24:00, which carries into day 0, the
  // zero day itself.
  expectFields(-1.0 - 86399.7 * kSecond, {1899, 12, 30, 0, 0, 0, 6});
}

TEST(DateSerial, RefusesValuesWithoutACalendarDate) {
  // 2958465 + 86399 s is the last accepted second and -657434.5 lies in the first accepted day. A
  // whole day past either end is refused, and so is a value that rounds past 23:59:59 of 31
  // December 9999, NaN, either infinity and the extreme doubles.
  const double cases[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          2958466.0,
                          2958465.0 + 86399.6 * kSecond,  // rounds into the year 10000
                          -657435.0,
                          1e300};
  for (double serial : cases) {
    SCOPED_TRACE(serial);
    EXPECT_FALSE(calendarFromSerial(serial).has_value());
  }
}

TEST(DateSerial, BuildsTheSerialOfADateAndTime) {
  EXPECT_EQ(serialFromCalendar(2000, 1, 1, 0, 0, 0), 36526.0);
  EXPECT_EQ(serialFromCalendar(2000, 1, 1, 12, 0, 0), 36526.5);
  // Negative serials subtract the time: day -1 at 06:00 gives -1 - 0.25.
  EXPECT_EQ(serialFromCalendar(1899, 12, 29, 6, 0, 0), -1.25);
  EXPECT_EQ(serialFromCalendar(1899, 12, 30, 18, 0, 0), 0.75);
}

// Fields are not checked against their ranges but carried. Month 13 becomes January of the next
// year and month 0 December of the year before. 29 February 2100, not a leap year, becomes 1
// March, and hour 24 becomes the next midnight.
TEST(DateSerial, CarriesValuesBeyondTheirRange) {
  const struct {
    int year, month, day, hour, minute, second;
    double serial;
  } cases[] = {
      {2100, 2, 29, 0, 0, 0, 73110.0},  // 1 March 2100
      {2023, 4, 31, 0, 0, 0, 45047.0},  // 1 May 2023
      {2023, 13, 1, 0, 0, 0, 45292.0},  // 1 January 2024
      {2023, 0, 1, 0, 0, 0, 44896.0},   // 1 December 2022
      {2023, 12, 31, 24, 0, 0, 45292.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour);
    EXPECT_EQ(serialFromCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second), c.serial);
  }
}

// Steps by 7 seconds, 12,343 times per year, through the last day of a common year, a leap year,
// 2100 (which skips its leap day) and 9999 at the upper end. The fields must add back to the exact
// second, so rounding never drifts.
TEST(DateSerial, EverySecondOfADayComesBackUnchanged) {
  for (int year : {1997, 2024, 2100, 9999}) {
    for (int seconds = 0; seconds < 86400; seconds += 7) {
      const int hour = seconds / 3600;
      const int minute = seconds / 60 % 60;
      const int second = seconds % 60;
      const auto fields = calendarFromSerial(serialFromCalendar(year, 12, 31, hour, minute, second));
      ASSERT_TRUE(fields.has_value());
      ASSERT_EQ(fields->year, year);
      ASSERT_EQ(fields->month, 12);
      ASSERT_EQ(fields->day, 31);
      ASSERT_EQ(fields->hour * 3600 + fields->minute * 60 + fields->second, seconds) << year;
    }
  }
}

}  // namespace
}  // namespace fwx
