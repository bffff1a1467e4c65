#include "filetime/FileTimeSetter.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "filetime/DateSerial.h"
#include "platform/FileTimes.h"

namespace fwx {
namespace chr = std::chrono;

namespace {

chr::local_seconds localMoment(const CalendarFields& fields) {
  const chr::local_days date{chr::year{fields.year} / fields.month / fields.day};
  return date + chr::hours{fields.hour} + chr::minutes{fields.minute} + chr::seconds{fields.second};
}

std::optional<FileTimeKind> kindOf(std::int32_t whichDateToChange) {
  switch (whichDateToChange) {
    case 1: return FileTimeKind::Creation;
    case 2: return FileTimeKind::LastAccess;
    case 3: return FileTimeKind::LastWrite;
    default: return std::nullopt;
  }
}

}  // namespace

std::string GetAPIErrorText(std::int32_t ErrorCode, Messages& messages) {
  SystemErrorCode lookupError = 0;
  if (auto text = systemErrorText(ErrorCode, lookupError)) return *text;

  char hex[16];
  std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(static_cast<std::uint32_t>(lookupError)));
  messages.show(std::string("An error occurred with the FormatMessage") + " API functiopn call. Error: " +
                std::to_string(lookupError) + " Hex(" + hex + ").");
  return {};
}

bool SetFileDateTime(const std::filesystem::path& FilePath, double NewDateTime, std::int32_t WhichDateToChange,
                     bool TimeIsUTC, Messages& messages, std::string* failureText) {
  if (failureText != nullptr) failureText->clear();
  const auto failWith = [&](SystemErrorCode code) {
    std::string text = GetAPIErrorText(code, messages);
    if (failureText != nullptr) *failureText = std::move(text);
    return false;
  };

  if (!isVisibleFile(FilePath)) {
    messages.show("File doesnt exist");
    return false;
  }

  const std::optional<CalendarFields> fields = calendarFromSerial(NewDateTime);
  if (!fields) return failWith(invalidValueError());
  const chr::local_seconds local = localMoment(*fields);

  chr::sys_seconds utc{local.time_since_epoch()};
  if (!TimeIsUTC) {
    SystemErrorCode conversionError = 0;
    const auto converted = localToUtc(local, conversionError);
    if (!converted) return failWith(conversionError);
    utc = *converted;
  }

  FileTimeWriter file(FilePath);
  if (!file.isOpen()) return failWith(file.openError());
  const std::optional<FileTimeKind> which = kindOf(WhichDateToChange);
  if (!which) return false;
  if (const SystemErrorCode error = file.setTime(*which, utc); error != 0) return failWith(error);
  return true;
}

}  // namespace fwx
