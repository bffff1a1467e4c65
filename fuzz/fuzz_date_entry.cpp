// Whatever is typed or pasted into the six date boxes of the date changer (one box per line of
// the input). The checks refuse it or give a serial that reads back as the date typed.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "filetime/DateEntryCheck.h"
#include "filetime/DateSerial.h"

namespace {

bool digits(const std::string& text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Acceptance by another road: std::chrono decides whether the day exists.
bool expectedAccepted(const fwx::DateEntry& entry) {
  if (!digits(entry.day, 2) || !digits(entry.month, 2) || !digits(entry.year, 4) || !digits(entry.hour, 2) ||
      !digits(entry.minute, 2) || !digits(entry.second, 2)) {
    return false;
  }
  const std::chrono::year_month_day date{std::chrono::year{std::stoi(entry.year)},
                                         std::chrono::month{static_cast<unsigned>(std::stoi(entry.month))},
                                         std::chrono::day{static_cast<unsigned>(std::stoi(entry.day))}};
  return std::stoi(entry.year) >= 1997 && date.ok() && std::stoi(entry.hour) < 24 && std::stoi(entry.minute) < 60 &&
         std::stoi(entry.second) < 60;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  fwx::DateEntry entry;
  std::string* boxes[] = {&entry.day, &entry.month, &entry.year, &entry.hour, &entry.minute, &entry.second};
  std::size_t start = 0;
  for (std::string* box : boxes) {
    if (start > input.size()) break;
    const std::size_t end = std::min(input.find('\n', start), input.size());
    *box = std::string(input.substr(start, end - start));
    start = end + 1;
  }

  const fwx::DateEntryVerdict verdict = fwx::checkDateEntry(entry);
  FWX_FUZZ_CHECK(verdict.accepted() == expectedAccepted(entry));
  if (verdict.accepted()) {
    const auto fields = fwx::calendarFromSerial(verdict.dateTime);
    FWX_FUZZ_CHECK(fields.has_value());
    FWX_FUZZ_CHECK(fields->year == std::stoi(entry.year) && fields->month == std::stoi(entry.month) &&
                   fields->day == std::stoi(entry.day) && fields->hour == std::stoi(entry.hour) &&
                   fields->minute == std::stoi(entry.minute) && fields->second == std::stoi(entry.second));
  } else {
    FWX_FUZZ_CHECK(!verdict.refusal->message.empty());
  }

  // The same bytes as a date serial, as a file's time may hand one over.
  if (size >= sizeof(double)) {
    double serial = 0;
    std::memcpy(&serial, data, sizeof serial);
    if (const auto fields = fwx::calendarFromSerial(serial)) {
      FWX_FUZZ_CHECK(fields->month >= 1 && fields->month <= 12 && fields->day >= 1 && fields->day <= 31);
      FWX_FUZZ_CHECK(fields->hour >= 0 && fields->hour < 24 && fields->minute >= 0 && fields->minute < 60 &&
                     fields->second >= 0 && fields->second < 60 && fields->dayOfWeek >= 0 && fields->dayOfWeek < 7);
    }
  }
  return 0;
}
