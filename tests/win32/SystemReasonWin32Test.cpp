/*
 * Checks that a failure reason shown on Windows is FormatMessage's text for the matching Windows
 * error, whether the std::error_code came from the C library (generic category, errno values) or
 * from the Windows API (system category). windowsWords builds the expected text. The first test
 * passes paired codes through systemReasonText and describeFileError. The second makes
 * readFileBytes fail on a missing file and checks that its message holds the Windows words and
 * none of the C library's English strerror texts.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/files/FileError.h"
#include "platform/files/TextFile.h"
#include "support/TempFolder.h"

// The reasons a player reads on Windows are Windows' own words, whichever layer failed: the
// Windows API (its error codes) or the C library under std::filesystem (errno).
namespace fwx {
namespace {
namespace fs = std::filesystem;

// FormatMessage's text for a Windows error, without its closing line break.
std::string windowsWords(DWORD code) {
  char text[1024] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                                sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == ' ')) --length;
  return std::string(text, length);
}

TEST(SystemReasonWin32Test, EveryReasonIsWindowsMessageForTheWindowsError) {
  // Each case pairs an error code with the Windows error whose words it must give. The C-library
  // cases need errno values mapped to Windows codes, for example not_a_directory to
  // ERROR_PATH_NOT_FOUND.
  const struct {
    const char* what;
    std::error_code error;
    DWORD windowsError;
  } cases[] = {
      {"no such file (C library)", std::make_error_code(std::errc::no_such_file_or_directory), ERROR_FILE_NOT_FOUND},
      {"permission denied (C library)", std::make_error_code(std::errc::permission_denied), ERROR_ACCESS_DENIED},
      {"not a directory (C library)", std::make_error_code(std::errc::not_a_directory), ERROR_PATH_NOT_FOUND},
      {"disk full (C library)", std::make_error_code(std::errc::no_space_on_device), ERROR_DISK_FULL},
      {"file exists (C library)", std::make_error_code(std::errc::file_exists), ERROR_ALREADY_EXISTS},
      {"access denied (Windows)", std::error_code(ERROR_ACCESS_DENIED, std::system_category()), ERROR_ACCESS_DENIED},
      {"sharing violation (Windows)", std::error_code(ERROR_SHARING_VIOLATION, std::system_category()),
       ERROR_SHARING_VIOLATION},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string words = windowsWords(c.windowsError);
    // Without this check, two empty texts would compare equal and the case would pass without
    // testing anything.
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(systemReasonText(c.error), words);
    EXPECT_EQ(describeFileError("Cannot read", fs::path(L"C:\\Golf\\a.txt"), c.error),
              "Cannot read \"C:\\Golf\\a.txt\": " + words);
  }
  EXPECT_EQ(systemReasonText(std::make_error_code(std::errc::no_such_file_or_directory)),
            windowsWords(ERROR_FILE_NOT_FOUND));
}

TEST(SystemReasonWin32Test, AFailedReadNamesTheFileInWindowsWords) {
  test::TempFolder folder;
  const fs::path missing = folder.path() / "Missing.Course.List.csv";
  const auto read = readFileBytes(missing);
  ASSERT_FALSE(read);
  const std::string& message = read.error().message;
  EXPECT_NE(message.find(windowsWords(ERROR_FILE_NOT_FOUND)), std::string::npos) << message;
  // strerror's English texts for these failures must not appear, so the reason cannot have been
  // taken from the generic category's own message.
  for (const char* cLibrary : {"No such file or directory", "Permission denied", "Not a directory"}) {
    EXPECT_EQ(message.find(cLibrary), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace fwx
