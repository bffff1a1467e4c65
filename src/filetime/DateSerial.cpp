/*
 * Converts between date serials and calendar fields; a serial counts days from 30 December 1899,
 * with the time of day as its fraction. calendarFromSerial splits a serial into whole days and
 * rounded seconds, then reads the date through std::chrono. serialFromCalendar goes the other way
 * and carries months past 12 and times past a day. Both measure the fraction away from zero, so
 * -1.25 is 29 December 1899 at 06:00.
 */
#include "filetime/DateSerial.h"

#include <chrono>
#include <cmath>

namespace fwx {
namespace chr = std::chrono;

namespace {

constexpr chr::sys_days kSerialZero{chr::year{1899} / chr::December / 30};
constexpr long long kSecondsPerDay = 24 * 60 * 60;
// OLE's own range, 1 January 100 to 31 December 9999, with room for the last day's fraction.
constexpr double kBeforeFirst = -657435.0;
constexpr double kAfterLast = 2958466.0;

// Rounds toward negative infinity: floorDiv(-1, 12) is -1, where plain division gives 0.
long long floorDiv(long long value, long long divisor) {
  const long long quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

std::optional<CalendarFields> calendarFromSerial(double serial) {
  // Both bounds are excluded, as are NaN and infinities.
  if (!std::isfinite(serial) || serial <= kBeforeFirst || serial >= kAfterLast) return std::nullopt;

  const double whole = std::trunc(serial);
  long long dayNumber = static_cast<long long>(whole);
  long long seconds = std::llround(std::fabs(serial - whole) * static_cast<double>(kSecondsPerDay));
  // A time that rounds up to midnight belongs to the following calendar day, on either side of zero.
  if (seconds >= kSecondsPerDay) {
    // For example, 0.999999 rounds to 86,400 seconds and becomes 31 December 1899 at 00:00:00.
    ++dayNumber;
    seconds -= kSecondsPerDay;
  }

  const chr::sys_days date = kSerialZero + chr::days{dayNumber};
  const chr::year_month_day ymd{date};
  const int year = static_cast<int>(ymd.year());
  // A serial that rounds up past the range's last day is still refused here.
  if (year < 100 || year > 9999) return std::nullopt;

  CalendarFields fields;
  fields.year = year;
  fields.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  fields.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  fields.hour = static_cast<int>(seconds / 3600);
  fields.minute = static_cast<int>(seconds / 60 % 60);
  fields.second = static_cast<int>(seconds % 60);
  // c_encoding counts Sunday as 0 through Saturday as 6.
  fields.dayOfWeek = static_cast<int>(chr::weekday{date}.c_encoding());
  return fields;
}

double serialFromCalendar(int year, int month, int day, int hour, int minute, int second) {
  // Months outside 1 to 12 are carried: year 2024 with month 13 becomes January 2025, and month 0
  // becomes December 2023.
  const long long monthsSinceYearZero = static_cast<long long>(year) * 12 + (month - 1);
  const long long wholeYear = floorDiv(monthsSinceYearZero, 12);
  const auto monthOfYear = static_cast<unsigned>(monthsSinceYearZero - wholeYear * 12 + 1);
  const chr::sys_days firstOfMonth{chr::year{static_cast<int>(wholeYear)} / chr::month{monthOfYear} / 1};

  const long long timeSeconds = static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60 + second;
  // Times of 24 hours or more add whole days. For 1 January 1900 at 12:00 the day number is 2 and
  // the fraction 0.5, giving 2.5.
  const long long dayNumber = (firstOfMonth - kSerialZero).count() + (day - 1) + floorDiv(timeSeconds, kSecondsPerDay);
  const double fraction = static_cast<double>(timeSeconds - floorDiv(timeSeconds, kSecondsPerDay) * kSecondsPerDay) /
                          static_cast<double>(kSecondsPerDay);
  // Before the serial's zero day the fraction is counted away from zero, as the whole days are.
  return dayNumber >= 0 ? static_cast<double>(dayNumber) + fraction : static_cast<double>(dayNumber) - fraction;
}

}  // namespace fwx
