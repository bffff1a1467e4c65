#include "platform/files/FileTimes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace fwx {
namespace chr = std::chrono;

namespace {

// Coarser than any file system stores a time (FAT keeps only the day of the last access).
constexpr chr::seconds kStorageSlack = chr::hours{48};

int descriptorOf(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

SystemErrorCode invalidValueError() { return EINVAL; }

namespace {
std::optional<KeptTimeRange> keptTimeRange;
}  // namespace

void setKeptTimeRangeForTesting(std::optional<KeptTimeRange> range) { keptTimeRange = range; }

SystemErrorCode timeNotKeptError() { return EOVERFLOW; }

std::optional<chr::sys_seconds> lastWriteTime(const std::filesystem::path& path, SystemErrorCode& error) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    error = errno;
    return std::nullopt;
  }
  error = 0;
  return chr::sys_seconds{chr::seconds{static_cast<std::int64_t>(status.st_mtim.tv_sec)}};
}

bool isVisibleFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const std::string name = path.filename().string();
  return !name.empty() && name.front() != '.';
}

std::optional<chr::sys_seconds> localToUtc(chr::local_seconds local, SystemErrorCode& error) {
  const chr::local_days date = chr::floor<chr::days>(local);
  const chr::year_month_day ymd{date};
  const chr::hh_mm_ss time{local - date};

  std::tm fields{};
  fields.tm_year = static_cast<int>(ymd.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  fields.tm_hour = static_cast<int>(time.hours().count());
  fields.tm_min = static_cast<int>(time.minutes().count());
  fields.tm_sec = static_cast<int>(time.seconds().count());
  // Let the zone's rules decide whether summer time is in force on that date.
  fields.tm_isdst = -1;
  // mktime leaves tm_yday alone when it fails; -1 is also a valid result, so it cannot tell.
  fields.tm_yday = -1;
  errno = 0;
  const std::time_t utc = std::mktime(&fields);
  if (utc == static_cast<std::time_t>(-1) && fields.tm_yday == -1) {
    error = errno != 0 ? errno : EOVERFLOW;
    return std::nullopt;
  }
  error = 0;
  return chr::sys_seconds{chr::seconds{utc}};
}

std::optional<std::string> systemErrorText(SystemErrorCode code, SystemErrorCode& lookupError) {
  // A code the system has no text for is a failed lookup (EINVAL, as strerror_r reports it).
#ifdef __GLIBC__
  const char* known = strerrordesc_np(code);
  std::optional<std::string> text = known != nullptr ? std::optional<std::string>(known) : std::nullopt;
#else
  std::optional<std::string> text = std::generic_category().message(code);
  if (text->rfind("Unknown error", 0) == 0) text.reset();
#endif
  lookupError = text ? 0 : EINVAL;
  return text;
}

FileTimeWriter::FileTimeWriter(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    openError_ = errno;
    return;
  }
  // Windows keeps a read-only attribute that stops even an administrator from writing; here a
  // file with no write permission for anyone plays that part, also for root, who could open it.
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    openError_ = errno;
    ::close(descriptor);
    return;
  }
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    openError_ = EACCES;
    ::close(descriptor);
    return;
  }
  handle_ = descriptor;
}

FileTimeWriter::~FileTimeWriter() {
  if (handle_ >= 0) ::close(descriptorOf(handle_));
}

SystemErrorCode FileTimeWriter::setTime(FileTimeKind which, chr::sys_seconds utc) {
  if (!isOpen()) return openError_;
  // The creation (birth) time of a file cannot be set through POSIX.
  if (which == FileTimeKind::Creation) return ENOTSUP;

  const chr::sys_seconds written =
      keptTimeRange ? std::clamp(utc, keptTimeRange->earliest, keptTimeRange->latest) : utc;
  const timespec stamp{static_cast<std::time_t>(written.time_since_epoch().count()), 0};
  const timespec leave{0, UTIME_OMIT};
  const timespec times[2] = {which == FileTimeKind::LastAccess ? stamp : leave,
                             which == FileTimeKind::LastWrite ? stamp : leave};
  if (::futimens(descriptorOf(handle_), times) != 0) return errno;

  // A file system that cannot hold the date (ext4 ends in 2446) clamps it without an error;
  // the file would then carry another date than the one reported as set.
  struct stat status {};
  if (::fstat(descriptorOf(handle_), &status) != 0) return errno;
  const std::time_t stored = which == FileTimeKind::LastWrite ? status.st_mtim.tv_sec : status.st_atim.tv_sec;
  const chr::seconds difference{stored - static_cast<std::time_t>(utc.time_since_epoch().count())};
  if (difference > kStorageSlack || difference < -kStorageSlack) return timeNotKeptError();
  return 0;
}

}  // namespace fwx
