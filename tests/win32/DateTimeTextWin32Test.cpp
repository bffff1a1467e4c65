#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "filetime/DateSerial.h"
#include "filetime/FileTimeSetter.h"
#include "platform/files/FileDates.h"
#include "support/TempFolder.h"

// Dates as the windows show them on Windows: the user's locale, the year in full, and the
// local time that the date changer wrote.
namespace fwx {
namespace {
using namespace std::chrono;

TEST(DateTimeTextOnWindows, WritesTheYearInFull) {
  const struct {
    sys_days date;
    const char* year;
  } cases[] = {{2000y / 1 / 15, "2000"}, {1999y / 12 / 15, "1999"}, {2100y / 6 / 15, "2100"}, {2024y / 7 / 9, "2024"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    const std::string text = dateTimeText(c.date + hours{12});
    EXPECT_NE(text.find(c.year), std::string::npos) << text;
  }
}

// tools/windows-tests.sh runs the tests in Central European time; any zone serves here, as
// long as the date changer and the date text agree on it.
TEST(DateTimeTextOnWindows, ShowsTheLocalTimeTheDateChangerWrote) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.path() / "Trees.clb";
  std::ofstream(file) << "library bytes";
  const struct {
    int year, month, day;
  } cases[] = {{2024, 1, 15}, {2024, 3, 20}, {2024, 7, 15}, {2024, 10, 30}, {2024, 12, 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    ASSERT_TRUE(
        setFileTime(file, serialFromCalendar(c.year, c.month, c.day, 12, 34, 56), FileTimeKind::LastWrite, false));
    const auto written = lastModified(file);
    ASSERT_TRUE(written) << written.error();
    const std::string text = dateTimeText(*written);
    // Noon reads the same on a 12-hour and a 24-hour clock.
    EXPECT_NE(text.find("12:34:56"), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(c.day)), std::string::npos) << text;
    EXPECT_NE(text.find("2024"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace fwx
