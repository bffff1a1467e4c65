/*
 * Validates the six typed date and time boxes in stages and stops at the first refusal. First
 * every box must be filled, in kRules order with Day first. Then the lengths and then the
 * characters are checked, in kShapeOrder with Year first. Last come the ranges: the year from
 * 1997, the month, the day within its month, the hour, the minute and the second. A refusal names
 * the box to reset and its message; an accepted entry carries the serialFromCalendar value.
 */
#include "filetime/DateEntryCheck.h"

#include <algorithm>
#include <array>
#include <string>

#include "filetime/DateSerial.h"

namespace fwx {

namespace {

// One box's length in characters and its three messages.
struct BoxRule {
  DateBox box;
  const char* notEntered;
  std::size_t length;
  const char* wrongLength;
  const char* notDigits;
};

// Each box's messages, in the order the emptiness checks run.
constexpr std::array<BoxRule, 6> kRules{{
    {DateBox::Day, "You have not entered a day number", 2, "Day must have 2 numbers in it",
     "Invalid Characters in Day Box, use only numbers"},
    {DateBox::Month, "You have not entered a month number", 2, "Month must have 2 numbers in it",
     "Invalid Characters in Month Box, use only numbers"},
    {DateBox::Year, "You have not entered a year number", 4, "Year must have 4 numbers in it",
     "Invalid Characters in Year Box, use only numbers"},
    {DateBox::Hour, "You have not entered an hour number", 2, "Hour must have 2 numbers in it",
     "Invalid Characters in Hour Box, use only numbers"},
    {DateBox::Minute, "You have not entered a minute number", 2, "Minutes must have 2 numbers in it",
     "Invalid Characters in Minutes Box, use only numbers"},
    {DateBox::Second, "You have not entered a seconds number", 2, "Seconds must have 2 numbers in it",
     "Invalid Characters in Seconds Box, use only numbers"},
}};

// Length and characters are checked year first, then month, day and the time.
constexpr std::array<DateBox, 6> kShapeOrder{DateBox::Year, DateBox::Month,  DateBox::Day,
                                             DateBox::Hour, DateBox::Minute, DateBox::Second};

const BoxRule& ruleOf(DateBox box) {
  // The result is dereferenced unchecked, which holds because each of the six DateBox values has a
  // row in kRules.
  return *std::find_if(kRules.begin(), kRules.end(), [box](const BoxRule& rule) { return rule.box == box; });
}

bool allDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only called on texts of two or four digits.
int valueOf(const std::string& digits) { return std::stoi(digits); }

// Indexed by month - 1, and used only after the month is known to be 1 to 12.
constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

int daysInMonth(int month, bool leapYear) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Expects a month from 1 to 12: month 2 in a leap year gives 29, and month 4 gives 30.
  return month == 2 && leapYear ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::string tooManyDaysMessage(int month, bool leapYear) {
  if (month == 2) {
    return leapYear ? "Here on Earth we only have 29 days in a Leap Year February"
                    : "Here on Earth we only have 28 days in a February";
  }
  // For example, month 4 gives "Here on Earth we only have 30 days in April".
  return "Here on Earth we only have " + std::to_string(daysInMonth(month, leapYear)) + " days in " +
         kMonthNames[static_cast<std::size_t>(month - 1)];
}

DateEntryVerdict refuse(DateBox box, std::string message) {
  return DateEntryVerdict{DateEntryRefusal{box, std::move(message)}, 0.0};
}

}  // namespace

// Month and Minute share "MM", so either box still showing it counts as not entered.
std::string_view placeholderOf(DateBox box) {
  switch (box) {
    case DateBox::Day: return "DD";
    case DateBox::Month: return "MM";
    case DateBox::Year: return "YYYY";
    case DateBox::Hour: return "HH";
    case DateBox::Minute: return "MM";
    case DateBox::Second: return "SS";
  }
  return {};
}

const std::string& DateEntry::text(DateBox box) const {
  switch (box) {
    case DateBox::Day: return day;
    case DateBox::Month: return month;
    case DateBox::Year: return year;
    case DateBox::Hour: return hour;
    case DateBox::Minute: return minute;
    case DateBox::Second: return second;
  }
  return day;
}

// 1900 is not a leap year; 2000 and 2024 are.
bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

DateEntryVerdict checkDateEntry(const DateEntry& entry) {
  for (const BoxRule& rule : kRules) {
    const std::string& text = entry.text(rule.box);
    // The emptiness pass covers all six boxes before any length check, so an empty Second is
    // reported before a three-digit year.
    if (text.empty() || text == placeholderOf(rule.box)) return refuse(rule.box, rule.notEntered);
  }
  for (DateBox box : kShapeOrder) {
    // Length is counted in bytes of the typed text, so a day of "7" is refused here rather than
    // padded.
    if (entry.text(box).size() != ruleOf(box).length) return refuse(box, ruleOf(box).wrongLength);
  }
  for (DateBox box : kShapeOrder) {
    if (!allDigits(entry.text(box))) return refuse(box, ruleOf(box).notDigits);
  }

  // Each text is now two or four ASCII digits, so std::stoi cannot fail or overflow.
  const int year = valueOf(entry.year);
  const int month = valueOf(entry.month);
  const int day = valueOf(entry.day);
  const int hour = valueOf(entry.hour);
  const int minute = valueOf(entry.minute);
  const int second = valueOf(entry.second);

  // The year is checked first, so month 13 of 1990 is reported as a year fault.
  if (year < 1997) return refuse(DateBox::Year, "ERROR the games not that old, put a real date in");
  const bool leapYear = isLeapYear(year);
  if (month < 1 || month > 12) {
    return refuse(DateBox::Month, "We play this game on Earth, here we have up to 12 months in a year");
  }
  // Day 00 gets the same message as too many days: 29 February 2023 gets the 28-day one, and 31
  // April the 30-day one.
  if (day < 1 || day > daysInMonth(month, leapYear)) return refuse(DateBox::Day, tooManyDaysMessage(month, leapYear));
  // The digit check rules out negative values, so only the upper bounds are tested here; 24 is
  // refused.
  if (hour > 23) return refuse(DateBox::Hour, "Use the 24 Earth Hours please ! 00 to 23");
  if (minute > 59) return refuse(DateBox::Minute, "60 minutes in every hour on this planet ! 00 to 59");
  if (second > 59) return refuse(DateBox::Second, "60 seconds in every minute on this planet ! 00 to 59");

  return DateEntryVerdict{std::nullopt, serialFromCalendar(year, month, day, hour, minute, second)};
}

}  // namespace fwx
