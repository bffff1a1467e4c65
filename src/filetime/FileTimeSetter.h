#pragma once

#include <filesystem>
#include <string>

#include "platform/Expected.h"
#include "platform/files/FileTimes.h"

// Stamping a library file with a new date and time.
namespace fwx {

// Writes one of the file's times from a date serial (see filetime/DateSerial.h), to the whole
// second. `timeIsUtc` false: the value is local wall-clock time, converted to UTC with the
// zone's offset in force on that date. Nothing is shown here, the caller tells the user. Fails
// - of the kind NotVisible, with no words, when the path names no visible file (missing, a
//   folder, hidden);
// - of the kind SystemRefused when the system refused: the message is the system's reason
//   (empty when there is none to tell), the detail says the reason could not be looked up
//   (empty when it could).
Status setFileTime(const std::filesystem::path& file, double dateSerial, FileTimeKind which, bool timeIsUtc);

// The system's text for an error code; when the lookup itself fails, the text is empty and
// `lookupFailure` says so with the lookup's own code.
struct SystemReason {
  std::string text;
  std::string lookupFailure;
};
SystemReason systemReason(SystemErrorCode code);

}  // namespace fwx
