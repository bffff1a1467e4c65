#pragma once

#include <optional>

// Date-time values as the utility passes them around: a date serial counts whole days from
// 30 December 1899 and keeps the time of day as the fraction of a day (OLE Automation's DATE).
namespace fwx {

struct CalendarFields {
  int year = 0;
  int month = 0;      // 1 to 12
  int day = 0;        // 1 to 31
  int hour = 0;       // 0 to 23
  int minute = 0;     // 0 to 59
  int second = 0;     // 0 to 59
  int dayOfWeek = 0;  // 0 = Sunday to 6 = Saturday
};

// The calendar fields of a serial, rounded to the nearest second. Before 30 December 1899 the
// whole part counts days backwards while the fraction still runs forwards through the day
// (-1.25 is 29 December 1899, 06:00), as OLE dates do. Nothing for NaN, the infinities and
// serials outside the years 100 to 9999.
std::optional<CalendarFields> calendarFromSerial(double serial);

// The serial of a date and a time of day. Values beyond their range carry over: day 31 of
// April is 1 May, month 13 is January of the next year, 24:00:00 is the next day's midnight.
double serialFromCalendar(int year, int month, int day, int hour, int minute, int second);

}  // namespace fwx
