#pragma once

#include <filesystem>
#include <string>

#include "platform/files/FileTimes.h"

// Stamping a library file with a new date and time.
namespace fwx {

// What became of setting a file's time; nothing is shown here, the caller tells the user.
struct FileTimeOutcome {
  enum class Result {
    Written,
    NoVisibleFile,  // the path names no visible file: missing, a folder, hidden
    Failed,         // the system refused; `reason` says why when it can
  };
  Result result = Result::Written;
  std::string reason;         // the system's reason for a failure; empty when there is none to tell
  std::string lookupFailure;  // says the system's reason could not be looked up; empty when it could

  bool written() const { return result == Result::Written; }
};

// Writes one of the file's times from a date serial (see filetime/DateSerial.h), to the whole
// second. `timeIsUtc` false: the value is local wall-clock time, converted to UTC with the
// zone's offset in force on that date.
FileTimeOutcome setFileTime(const std::filesystem::path& file, double dateSerial, FileTimeKind which, bool timeIsUtc);

// The system's text for an error code; when the lookup itself fails, the text is empty and
// `lookupFailure` says so with the lookup's own code.
struct SystemReason {
  std::string text;
  std::string lookupFailure;
};
SystemReason systemReason(SystemErrorCode code);

}  // namespace fwx
