#include <windows.h>

#include <string>

#include "platform/files/FileDates.h"
#include "text/Cp1252.h"

namespace fwx {
namespace {

// FILETIME counts 100-nanosecond ticks from 1 January 1601; the system clock, seconds from 1970.
constexpr long long kTicksPerSecond = 10'000'000;
constexpr long long kSecondsFrom1601To1970 = 11'644'473'600;

// The user's short date pattern with the year always in full ("dd/MM/yy" becomes
// "dd/MM/yyyy"): a two-digit year cannot tell 2000 from 2100. Quoted text stays as it is.
std::wstring shortDatePatternWithFullYear() {
  wchar_t pattern[128] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, pattern, 128) == 0) return L"yyyy-MM-dd";
  std::wstring widened;
  bool quoted = false;
  for (const wchar_t* c = pattern; *c != L'\0';) {
    if (*c == L'\'') quoted = !quoted;
    if (quoted || *c != L'y') {
      widened += *c++;
      continue;
    }
    std::size_t run = 0;
    while (*c == L'y') {
      ++run;
      ++c;
    }
    widened.append(run < 4 ? 4 : run, L'y');
  }
  return widened;
}

// UTF-16 as the API gives it, surrogate pairs joined, as UTF-8.
std::string toUtf8(const wchar_t* text) {
  std::u32string codePoints;
  for (; *text != L'\0'; ++text) {
    char32_t unit = static_cast<char16_t>(*text);
    const char32_t next = static_cast<char16_t>(text[1]);
    if (unit >= 0xD800 && unit < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
      ++text;
    }
    codePoints += unit;
  }
  return codePointsToUtf8(codePoints);
}

}  // namespace

// The local time comes from the zone rules of the Windows API, the same rules the date setter
// converts with, so a date written as local time reads back as it was typed.
std::string dateTimeText(TimePoint moment) {
  const long long seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
  const auto ticks = static_cast<unsigned long long>((seconds + kSecondsFrom1601To1970) * kTicksPerSecond);
  const FILETIME utc{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME utcFields{};
  SYSTEMTIME local{};
  if (seconds < -kSecondsFrom1601To1970 || !FileTimeToSystemTime(&utc, &utcFields) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &utcFields, &local)) {
    return {};
  }
  const std::wstring pattern = shortDatePatternWithFullYear();
  wchar_t date[128] = {};
  wchar_t time[128] = {};
  if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &local, pattern.c_str(), date, 128, nullptr) == 0 ||
      GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &local, nullptr, time, 128) == 0) {
    return {};
  }
  return toUtf8(date) + " " + toUtf8(time);
}

}  // namespace fwx
