#pragma once

#include <optional>
#include <string>
#include <string_view>

// The checks a typed date and time goes through before a library file is given it: each box
// filled in, of its length, digits only, and a real date and time from 1997 on.
namespace fwx {

enum class DateBox { Day, Month, Year, Hour, Minute, Second };

// What a box holds before anything is typed, and again after its entry was refused.
std::string_view placeholderOf(DateBox box);

// The six texts as typed (8-bit text).
struct DateEntry {
  std::string day;
  std::string month;
  std::string year;
  std::string hour;
  std::string minute;
  std::string second;

  const std::string& text(DateBox box) const;
};

struct DateEntryRefusal {
  DateBox box;          // the box to set back to its placeholder
  std::string message;  // what the user is told
};

// The first refusal, or the date serial of the entered local date and time.
struct DateEntryVerdict {
  std::optional<DateEntryRefusal> refusal;
  double dateTime = 0.0;

  bool accepted() const { return !refusal.has_value(); }
};

// Gregorian: every fourth year, except the centuries that do not divide by 400.
bool isLeapYear(int year);

// Runs the checks in their fixed order and stops at the first that fails.
DateEntryVerdict checkDateEntry(const DateEntry& entry);

}  // namespace fwx
