/*
 * Turns a date serial into one of a file's timestamps. setFileTime checks that the path is a
 * visible file, splits the serial into calendar fields, and builds a local time point from them.
 * Unless the caller says the time is already UTC, it converts that point to UTC. It then opens a
 * writer and sets the chosen time. Each system refusal passes through failedWith, which uses
 * systemReason to turn the code into the system's text.
 */
#include "filetime/FileTimeSetter.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "filetime/DateSerial.h"

namespace fwx {
namespace chr = std::chrono;

namespace {

chr::local_seconds localMoment(const CalendarFields& fields) {
  // The fields come from calendarFromSerial, which has already carried over out-of-range parts, so
  // year/month/day is a real date here.
  const chr::local_days date{chr::year{fields.year} / fields.month / fields.day};
  return date + chr::hours{fields.hour} + chr::minutes{fields.minute} + chr::seconds{fields.second};
}

Unexpected failedWith(SystemErrorCode code) {
  SystemReason reason = systemReason(code);
  return failure(FailureKind::SystemRefused, std::move(reason.text), std::move(reason.lookupFailure));
}

}  // namespace

SystemReason systemReason(SystemErrorCode code) {
  SystemErrorCode lookupError = 0;
  // lookupError is passed by reference and carries the lookup's own code when no text comes back.
  if (auto text = systemErrorText(code, lookupError)) return {*text, {}};

  char hex[16];
  // Going through uint32_t prints a negative code as its 32-bit pattern in hex.
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(static_cast<std::uint32_t>(lookupError)));
  return {{},
          std::string("An error occurred with the FormatMessage") +
              " API functiopn call. Error: " + std::to_string(lookupError) + " Hex(" + hex + ")."};
}

Status setFileTime(const std::filesystem::path& file, double dateSerial, FileTimeKind which, bool timeIsUtc) {
  if (!isVisibleFile(file)) return failure(FailureKind::NotVisible, {});

  const std::optional<CalendarFields> fields = calendarFromSerial(dateSerial);
  // A serial with no calendar date (NaN, an infinity, outside the years 100 to 9999) is reported
  // with the system's own invalid-value wording.
  if (!fields) return failedWith(invalidValueError());
  const chr::local_seconds local = localMoment(*fields);

  // With timeIsUtc the same wall-clock fields are taken as UTC unchanged: the seconds since the
  // epoch are simply relabelled.
  chr::sys_seconds utc{local.time_since_epoch()};
  if (!timeIsUtc) {
    SystemErrorCode conversionError = 0;
    const auto converted = localToUtc(local, conversionError);
    if (!converted) return failedWith(conversionError);
    utc = *converted;
  }

  FileTimeWriter writer(file);
  if (!writer.isOpen()) return failedWith(writer.openError());
  if (const SystemErrorCode error = writer.setTime(which, utc); error != 0) return failedWith(error);
  return {};
}

}  // namespace fwx
