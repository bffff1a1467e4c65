// Setting a library file's date and time. POSIX only (file times and permissions set the POSIX
// way, the time zone set through TZ).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "filetime/DateSerial.h"
#include "filetime/FileTimeSetter.h"
#include "support/TimeZoneForTest.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono;

// Short names for the three kinds of time, so the case tables below stay narrow.
constexpr FileTimeKind kCreation = FileTimeKind::Creation;
constexpr FileTimeKind kLastAccess = FileTimeKind::LastAccess;
constexpr FileTimeKind kLastWrite = FileTimeKind::LastWrite;

// A file time as stored: seconds since 1970 (UTC) and the part of a second.
struct Moment {
  // Whole seconds since the epoch, as stat reports in tv_sec.
  long long seconds = 0;
  // Nanoseconds within that second, as tv_nsec; a setter that truncates to the whole second leaves
  // this at 0.
  long nanoseconds = 0;
  bool operator==(const Moment&) const = default;
  // GoogleTest calls this to print a Moment in a failure message, for example "1118838645s+0ns",
  // rather than dumping raw bytes.
  friend void PrintTo(const Moment& m, std::ostream* out) { *out << m.seconds << "s+" << m.nanoseconds << "ns"; }
};

// Only the access and modification times, since stat gives no creation time to compare.
struct Stamps {
  Moment access;
  Moment write;
};

// The stat result is checked with EXPECT rather than ASSERT, so a failed stat is recorded and the
// zero-initialised struct yields moments of 0s+0ns instead of stopping the caller.
Stamps stampsOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0);
  return {{status.st_atim.tv_sec, status.st_atim.tv_nsec}, {status.st_mtim.tv_sec, status.st_mtim.tv_nsec}};
}

// sys_days reads the calendar date as UTC, so no time zone takes part; for example, 1970-01-02
// 00:00:00 gives 86400.
std::time_t utcSeconds(year_month_day date, int hour, int minute, int second) {
  return (sys_days{date} + hours{hour} + minutes{minute} + seconds{second}).time_since_epoch().count();
}

class FileTimeSetterTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folder name holds the process id and the test's name, so concurrent runs and separate
    // tests never share a folder.
    folder_ = fs::temp_directory_path() / ("fwx-filetimes-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that stopped before TearDown.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    library = makeFile("Trees.clb");
  }
  void TearDown() override {
    std::error_code ignored;
    // Gives the owner back every permission a test may have taken away; both calls use the
    // error_code overloads, so TearDown never throws.
    fs::permissions(library, fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }

  // A file whose two times are known, with sub-second parts, so any change shows.
  fs::path makeFile(const std::string& name) {
    const fs::path file = folder_ / name;
    std::ofstream(file) << "library bytes";
    // utimensat takes the access time first and the modification time second; the nonzero
    // nanoseconds make any unintended change or rounding visible.
    const timespec times[2] = {{utcSeconds(2001y / 2 / 3, 4, 5, 6), 123456789},
                               {utcSeconds(2002y / 3 / 14, 15, 9, 26), 535897932}};
    // A flags value of 0 follows a symbolic link rather than changing the link itself.
    EXPECT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    return file;
  }

  fs::path folder_;
  fs::path library;
};

// 15 June 2005 12:30:45 as a date serial.
const double kJune2005 = serialFromCalendar(2005, 6, 15, 12, 30, 45);

TEST_F(FileTimeSetterTest, WritesOnlyTheChosenTimeToTheWholeSecond) {
  const Stamps before = stampsOf(library);
  const Moment wanted{utcSeconds(2005y / 6 / 15, 12, 30, 45), 0};

  // The fourth argument true makes the serial count as UTC, as the zone test below shows; the
  // expected write time therefore carries no offset and no fraction.
  const Status outcome = setFileTime(library, kJune2005, kLastWrite, true);
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_EQ(stampsOf(library).write, wanted);
  // The access time, nanoseconds included, must stay exactly as makeFile set it.
  EXPECT_EQ(stampsOf(library).access, before.access);

  // Taken after the first call, so the next check proves that setting the access time leaves the
  // new write time alone.
  const Stamps written = stampsOf(library);
  ASSERT_TRUE(setFileTime(library, serialFromCalendar(2010, 1, 2, 3, 4, 5), kLastAccess, true));
  EXPECT_EQ(stampsOf(library).access, (Moment{utcSeconds(2010y / 1 / 2, 3, 4, 5), 0}));
  EXPECT_EQ(stampsOf(library).write, written.write);
}

TEST_F(FileTimeSetterTest, LocalTimeUsesTheOffsetInForceOnTheEnteredDate) {
  // The zone applies only while this object lives; winter noon lands at 11:00 UTC and summer noon
  // at 10:00 UTC.
  const test::TimeZoneForTest zone(test::kCentralEuropeanZone);
  const struct {
    const char* name;
    double serial;
    std::time_t utc;
  } cases[] = {
      {"winter", serialFromCalendar(2024, 1, 15, 12, 0, 0), utcSeconds(2024y / 1 / 15, 11, 0, 0)},
      {"summer", serialFromCalendar(2024, 7, 15, 12, 0, 0), utcSeconds(2024y / 7 / 15, 10, 0, 0)},
      {"just after midnight in summer", serialFromCalendar(2024, 8, 1, 0, 30, 0),
       utcSeconds(2024y / 7 / 31, 22, 30, 0)},
  };
  // The third case crosses midnight. 00:30 on 1 August local time, at the summer offset of two
  // hours, lands at 22:30 UTC on 31 July, so the offset comes from the date that was entered.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(setFileTime(library, c.serial, kLastWrite, false));
    EXPECT_EQ(stampsOf(library).write, (Moment{c.utc, 0}));
  }
}

TEST_F(FileTimeSetterTest, LocalTimeInAZoneWithoutSummerTime) {
  // This is a POSIX TZ string with no summer rule; the -1 puts local time one hour ahead of UTC,
  // so local noon is 11:00 UTC.
  const test::TimeZoneForTest zone("XXX-1");
  ASSERT_TRUE(setFileTime(library, serialFromCalendar(2024, 7, 15, 12, 0, 0), kLastWrite, false));
  EXPECT_EQ(stampsOf(library).write, (Moment{utcSeconds(2024y / 7 / 15, 11, 0, 0), 0}));
  // The same serial with the UTC flag set lands exactly at 12:00 UTC.
  ASSERT_TRUE(setFileTime(library, serialFromCalendar(2024, 7, 15, 12, 0, 0), kLastWrite, true));
  EXPECT_EQ(stampsOf(library).write, (Moment{utcSeconds(2024y / 7 / 15, 12, 0, 0), 0}));
}

TEST_F(FileTimeSetterTest, RefusalsLeaveTheFileAsItWas) {
  const struct {
    const char* name;
    double serial;
    FileTimeKind which;
    const char* failure;
  } cases[] = {
      {"creation time cannot be set here", kJune2005, kCreation, "Operation not supported"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), kLastWrite, "Invalid argument"},
      {"infinity", std::numeric_limits<double>::infinity(), kLastWrite, "Invalid argument"},
      {"beyond the year 9999", 3e6, kLastWrite, "Invalid argument"},
  };
  // Captured once, because every refusal in the table must leave these same times untouched.
  const Stamps before = stampsOf(library);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status outcome = setFileTime(library, c.serial, c.which, false);
    ASSERT_FALSE(outcome);
    // Failure compares kind, message and the third field together, so the system text must match
    // exactly and the last field must be empty.
    EXPECT_EQ(outcome.error(), (Failure{FailureKind::SystemRefused, c.failure, ""}));
    EXPECT_EQ(stampsOf(library).write, before.write);
    EXPECT_EQ(stampsOf(library).access, before.access);
  }
}

TEST_F(FileTimeSetterTest, AReadOnlyFileIsRefusedEvenForRoot) {
  // No write bit remains for anyone. The expected refusal and unchanged times are checked whatever
  // user runs the test.
  fs::permissions(library, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Stamps before = stampsOf(library);
  const Status outcome = setFileTime(library, kJune2005, kLastWrite, false);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().kind, FailureKind::SystemRefused);
  EXPECT_EQ(outcome.error().message, "Permission denied");
  EXPECT_EQ(stampsOf(library).write, before.write);
  EXPECT_EQ(stampsOf(library).access, before.access);
}

TEST_F(FileTimeSetterTest, OnlyAVisibleFileCounts) {
  // A name starting with a dot counts as hidden and gets the same refusal as a missing path or a
  // folder.
  const fs::path hidden = makeFile(".Hidden.clb");
  const Stamps hiddenBefore = stampsOf(hidden);
  const struct {
    const char* name;
    fs::path path;
  } cases[] = {
      {"missing", folder_ / "Missing.clb"},
      {"folder", folder_},
      {"hidden", hidden},
      {"empty path", fs::path{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status outcome = setFileTime(c.path, kJune2005, kLastWrite, false);
    ASSERT_FALSE(outcome);
    // NotVisible carries no message text, unlike the SystemRefused cases.
    EXPECT_EQ(outcome.error(), (Failure{FailureKind::NotVisible, "", ""}));
  }
  // A refused missing path is not created as a side effect.
  EXPECT_FALSE(fs::exists(folder_ / "Missing.clb"));
  EXPECT_EQ(stampsOf(hidden).write, hiddenBefore.write);
}

TEST(SystemReason, GivesTheSystemsTextForACode) {
  // The texts are the system's own error strings for these errno values, and a successful lookup
  // leaves lookupFailure empty.
  for (const auto& [code, text] : {std::pair{ENOENT, "No such file or directory"}, {EACCES, "Permission denied"}}) {
    const SystemReason reason = systemReason(code);
    EXPECT_EQ(reason.text, text);
    EXPECT_EQ(reason.lookupFailure, "");
  }
}

TEST(SystemReason, AFailedLookupIsToldAndGivesNoText) {
  // Neither value is an errno code, so the lookup fails; text stays empty and lookupFailure holds
  // one fixed sentence.
  for (const int code : {99999, -1}) {
    SCOPED_TRACE(code);
    const SystemReason reason = systemReason(code);
    EXPECT_EQ(reason.text, "");
    EXPECT_EQ(reason.lookupFailure, "An error occurred with the FormatMessage API functiopn call. Error: 22 Hex(16).");
  }
}

}  // namespace
}  // namespace fwx
