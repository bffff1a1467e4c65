/*
 * Tests the file time setter against real files on Windows or Wine. Each fixture file gets three
 * known times, set straight through the system. Then setFileTime runs, and the times are read back
 * as raw 100-nanosecond ticks and checked against what was expected. Helpers turn FILETIME values
 * and UTC calendar moments into ticks and fetch the system's own message text, so refusals are
 * matched word for word. Under Wine the creation time drops out of comparisons, and the local-time
 * cases run only in Central European time.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "filetime/DateSerial.h"
#include "filetime/FileTimeSetter.h"
#include "support/TempFolder.h"

// The file time setter on Windows itself: real files, their attributes and the system's texts.
namespace fwx {
namespace {
namespace fs = std::filesystem;

constexpr FileTimeKind kCreation = FileTimeKind::Creation;
constexpr FileTimeKind kLastAccess = FileTimeKind::LastAccess;
constexpr FileTimeKind kLastWrite = FileTimeKind::LastWrite;

// 100-nanosecond ticks since 1601, as Windows keeps a file's times.
using Ticks = std::uint64_t;

// The high word is shifted up 32 bits and joined with the low word; fileTimeOf splits the same
// way, so the two undo each other.
Ticks ticksOf(const FILETIME& time) { return (static_cast<Ticks>(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

FILETIME fileTimeOf(Ticks ticks) { return {static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)}; }

// The ticks of a UTC calendar moment.
Ticks utcTicks(int year, int month, int day, int hour, int minute, int second) {
  // Fields in SYSTEMTIME order. The day of the week stays 0, which SystemTimeToFileTime does not
  // read, and the milliseconds stay 0 so the moment is a whole second.
  const SYSTEMTIME fields{
      static_cast<WORD>(year),   static_cast<WORD>(month),  0, static_cast<WORD>(day), static_cast<WORD>(hour),
      static_cast<WORD>(minute), static_cast<WORD>(second), 0};
  FILETIME time{};
  // EXPECT, not ASSERT: GoogleTest's ASSERT works only in functions that return void.
  EXPECT_TRUE(SystemTimeToFileTime(&fields, &time));
  return ticksOf(time);
}

struct Times {
  Ticks creation = 0;
  Ticks lastAccess = 0;
  Ticks lastWrite = 0;
  bool operator==(const Times&) const = default;
  // Lets a failed EXPECT_EQ print the three times as raw ticks.
  friend void PrintTo(const Times& t, std::ostream* out) {
    *out << "{creation " << t.creation << ", access " << t.lastAccess << ", write " << t.lastWrite << "}";
  }
};

Times timesOf(const fs::path& file) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  EXPECT_TRUE(GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data));
  return {ticksOf(data.ftCreationTime), ticksOf(data.ftLastAccessTime), ticksOf(data.ftLastWriteTime)};
}

// The system's own text for a code, looked up with room to spare.
std::string systemText(DWORD code) {
  char text[1024] = {};
  // Returns the count of characters written, or 0 when no text is found, so the string is then
  // empty; the system's line break is kept.
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                      text, sizeof text, nullptr);
  return std::string(text, length);
}

class FileTimeSetterOnWindows : public testing::Test {
 protected:
  void SetUp() override { library = makeFile("Trees.clb"); }

  // A file whose three times are known, with parts of a second, so that any change shows.
  fs::path makeFile(const std::string& name) {
    const fs::path file = folder_.path() / name;
    std::ofstream(file) << "library bytes";
    // FILE_WRITE_ATTRIBUTES is the access SetFileTime needs; share mode 0 keeps others out until
    // CloseHandle.
    const HANDLE handle = CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE);
    const FILETIME creation = fileTimeOf(utcTicks(2000, 1, 2, 3, 4, 5) + 1234567);
    const FILETIME access = fileTimeOf(utcTicks(2001, 2, 3, 4, 5, 6) + 2345678);
    const FILETIME write = fileTimeOf(utcTicks(2002, 3, 14, 15, 9, 26) + 5358979);
    EXPECT_TRUE(SetFileTime(handle, &creation, &access, &write));
    CloseHandle(handle);
    return file;
  }

  test::TempFolder folder_;
  fs::path library;
};

// 15 June 2005 12:30:45 as a date serial.
const double kJune2005 = serialFromCalendar(2005, 6, 15, 12, 30, 45);

// Under Wine a file's creation time is whatever the host's file system makes of it (Linux
// keeps none that can be set), so there only the other two times can be compared.
bool runsUnderWine() {
  // Only Wine's ntdll exports wine_get_version; ntdll is already loaded in every process, so no
  // load is needed.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

Times comparable(Times times) {
  // Zeroed on both sides, the creation time no longer counts in operator==.
  if (runsUnderWine()) times.creation = 0;
  return times;
}

TEST_F(FileTimeSetterOnWindows, WritesOnlyTheChosenTimeToTheWholeSecond) {
  // The setter is told the serial is UTC, so the wanted ticks are that moment as UTC, to the whole
  // second: the fractions the file had are gone.
  const Ticks wanted = utcTicks(2005, 6, 15, 12, 30, 45);
  const struct {
    FileTimeKind which;
    Ticks Times::*changed;
  } cases[] = {{kLastWrite, &Times::lastWrite}, {kLastAccess, &Times::lastAccess}, {kCreation, &Times::creation}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.which));
    // Read afresh on each pass: an earlier case has already changed another time, and that change
    // must stay.
    Times expected = timesOf(library);
    expected.*c.changed = wanted;
    const Status outcome = setFileTime(library, kJune2005, c.which, true);
    ASSERT_TRUE(outcome) << outcome.error();
    EXPECT_EQ(comparable(timesOf(library)), comparable(expected));
  }
}

// tools/windows-tests.sh runs the tests in Central European time (TZ), which Wine takes over.
bool inCentralEuropeanTime() {
  TIME_ZONE_INFORMATION zone{};
  if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return false;
  // Bias is the minutes added to local time to get UTC, so -60 is one hour ahead. DaylightBias -60
  // adds a second hour, from March to October.
  return zone.Bias == -60 && zone.StandardBias == 0 && zone.DaylightBias == -60 && zone.DaylightDate.wMonth == 3 &&
         zone.StandardDate.wMonth == 10;
}

TEST_F(FileTimeSetterOnWindows, LocalTimeUsesTheOffsetInForceOnTheEnteredDate) {
  if (!inCentralEuropeanTime()) GTEST_SKIP() << "needs Central European time (TZ=Europe/Berlin)";
  // Winter noon is 11:00 UTC and summer noon 10:00 UTC; 00:30 on 1 August is 22:30 UTC the day
  // before. 29 March 2025 is the last winter day, and 26 October 2025 is winter again by noon.
  const struct {
    const char* name;
    double serial;
    Ticks utc;
  } cases[] = {
      {"winter", serialFromCalendar(2024, 1, 15, 12, 0, 0), utcTicks(2024, 1, 15, 11, 0, 0)},
      {"summer", serialFromCalendar(2024, 7, 15, 12, 0, 0), utcTicks(2024, 7, 15, 10, 0, 0)},
      {"just after midnight in summer", serialFromCalendar(2024, 8, 1, 0, 30, 0), utcTicks(2024, 7, 31, 22, 30, 0)},
      {"the day before summer time", serialFromCalendar(2025, 3, 29, 12, 0, 0), utcTicks(2025, 3, 29, 11, 0, 0)},
      {"the day summer time ends", serialFromCalendar(2025, 10, 26, 12, 0, 0), utcTicks(2025, 10, 26, 11, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // false: the serial is local time, turned into UTC with the offset of its own date.
    ASSERT_TRUE(setFileTime(library, c.serial, kLastWrite, false));
    EXPECT_EQ(timesOf(library).lastWrite, c.utc);
  }
}

TEST_F(FileTimeSetterOnWindows, RefusalsLeaveTheFileAsItWas) {
  const struct {
    const char* name;
    double serial;
    bool timeIsUtc;
  } cases[] = {
      {"before 1601, local", serialFromCalendar(1600, 12, 31, 12, 0, 0), false},
      {"before 1601, UTC", serialFromCalendar(1600, 12, 31, 12, 0, 0), true},
  };
  // Read once: no refusal may change anything, so the same times must hold after every case.
  const Times before = timesOf(library);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status outcome = setFileTime(library, c.serial, kLastWrite, c.timeIsUtc);
    ASSERT_FALSE(outcome);
    // A FILETIME counts from 1601, so 31 December 1600 has no ticks; both paths must end in the
    // system's own refusal.
    EXPECT_EQ(outcome.error(), (Failure{FailureKind::SystemRefused, systemText(ERROR_INVALID_PARAMETER), ""}));
    EXPECT_EQ(timesOf(library), before);
  }
}

TEST_F(FileTimeSetterOnWindows, AFileThatCannotBeOpenedForWritingIsRefusedQuietly) {
  const fs::path held = makeFile("Held.clb");
  // Another program holds the file and lets nobody else write it.
  const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // FILE_SHARE_READ alone lets others read but not write, so the setter's open for writing meets
  // ERROR_SHARING_VIOLATION.
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  const struct {
    const char* name;
    fs::path path;
    DWORD error;
  } cases[] = {{"held by another program", held, ERROR_SHARING_VIOLATION}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Times before = timesOf(c.path);
    const Status outcome = setFileTime(c.path, kJune2005, kLastWrite, false);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), (Failure{FailureKind::SystemRefused, systemText(c.error), ""}));
    // A failed lookup would leave both texts empty and still equal, so the words must be there.
    EXPECT_FALSE(outcome.error().message.empty());
    EXPECT_EQ(timesOf(c.path), before);
  }
  CloseHandle(holder);
}

TEST_F(FileTimeSetterOnWindows, AReadOnlyLibrarySaysItIsReadOnly) {
  const fs::path readOnly = makeFile("ReadOnly.clb");
  ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  const Status outcome = setFileTime(readOnly, kJune2005, kLastWrite, false);
  // Cleared before the checks, since a failing ASSERT returns at once.
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().kind, FailureKind::SystemRefused);
  std::string reason = outcome.error().message;
  // Lowered so the check holds however the system capitalises its words.
  for (char& c : reason) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(reason.find("read only"), std::string::npos) << outcome.error().message;
  EXPECT_EQ(outcome.error().detail, "");  // the system's words, not a failed lookup
}

TEST_F(FileTimeSetterOnWindows, OnlyAVisibleFileCounts) {
  const fs::path hidden = makeFile("Hidden.clb");
  ASSERT_TRUE(SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
  const fs::path system = makeFile("System.clb");
  ASSERT_TRUE(SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_SYSTEM));
  const Times hiddenBefore = timesOf(hidden);
  const Times systemBefore = timesOf(system);
  const struct {
    const char* name;
    fs::path path;
  } cases[] = {
      {"missing", folder_.path() / "Missing.clb"},
      {"folder", folder_.path()},
      {"hidden", hidden},
      {"system", system},
      {"empty path", fs::path{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status outcome = setFileTime(c.path, kJune2005, kLastWrite, false);
    ASSERT_FALSE(outcome);
    // No system text or detail: the file is turned away as not visible, not refused by the system.
    EXPECT_EQ(outcome.error(), (Failure{FailureKind::NotVisible, "", ""}));
  }
  // The attempt did not create the missing file.
  EXPECT_FALSE(fs::exists(folder_.path() / "Missing.clb"));
  EXPECT_EQ(timesOf(hidden), hiddenBefore);
  EXPECT_EQ(timesOf(system), systemBefore);
  SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_NORMAL);
  SetFileAttributesW(system.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(SystemReasonOnWindows, GivesTheSystemsTextWithItsLineBreak) {
  for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION}) {
    SCOPED_TRACE(code);
    const SystemReason reason = systemReason(static_cast<std::int32_t>(code));
    const std::string& text = reason.text;
    EXPECT_EQ(text, systemText(code));
    ASSERT_GE(text.size(), 3u);
    // The text keeps the system's closing carriage return and line feed, and at least one
    // character comes before them.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(reason.lookupFailure, "");
  }
  std::string notFound = systemReason(ERROR_FILE_NOT_FOUND).text;
  for (char& c : notFound) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Lowered so the word is found however the system capitalises it.
  EXPECT_NE(notFound.find("file"), std::string::npos) << notFound;
}

TEST(SystemReasonOnWindows, AFailedLookupIsToldWithItsCodeAndGivesNoText) {
  // A code no system message has: the lookup fails with ERROR_MR_MID_NOT_FOUND (317).
  const SystemReason reason = systemReason(0x2000BEEF);
  // No text at all; the failed lookup is reported on its own, with its code in decimal and hex.
  EXPECT_EQ(reason.text, "");
  EXPECT_EQ(reason.lookupFailure, "An error occurred with the FormatMessage API functiopn call. Error: 317 Hex(13D).");
}

}  // namespace
}  // namespace fwx
