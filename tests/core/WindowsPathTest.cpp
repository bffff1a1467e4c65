/*
 * Checks splitWindowsPath. It accepts a drive letter followed by names separated by backslashes or
 * slashes, keeps the drive letter and the names as written, allows a trailing separator, and a
 * bare drive gives no names. It refuses a path without a letter drive, a UNC path, a whole "." or
 * ".." component, control characters and empty components.
 */
#include "platform/WindowsPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fwx {
namespace {

TEST(WindowsPathTest, SplitsADrivePathIntoItsNames) {
  struct Case {
    const char* windows;
    char drive;
    std::vector<std::string> components;
  };
  const Case cases[] = {
      {"C:\\Golf3\\Kestrel.CRS", 'C', {"Golf3", "Kestrel.CRS"}},
      {"c:/golf3/kestrel.crs", 'c', {"golf3", "kestrel.crs"}},
      {"C:\\Program Files\\Tarvesk's Fairwaydex\\work\\", 'C', {"Program Files", "Tarvesk's Fairwaydex", "work"}},
      {"D:\\Caf\xe9 Links\\x.lib", 'D', {"Caf\xe9 Links", "x.lib"}},  // Windows-1252 bytes pass as they are
      {"Z:\\", 'Z', {}},
      {"C:", 'C', {}},
      {"C:\\a.\\b", 'C', {"a.", "b"}},  // only a whole "." or ".." moves elsewhere
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windows);
    const auto parts = splitWindowsPath(c.windows);
    // ASSERT because the lines below dereference parts.
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->drive, c.drive);
    EXPECT_EQ(parts->components, c.components);
  }
}

TEST(WindowsPathTest, RefusesPathsWithoutADriveOrWithBadComponents) {
  for (const char* windows : {"", "C", "Golf3\\x", "\\\\server\\share", "1:\\x", ":\\x", "C:\\a\\..\\b", "C:\\.\\b",
                              "C:\\..", "C:\\a\\.", "C:\\a\tb", "C:\\a\nb", "C:\\a\x1f", "C:\\a\\\\b", "C://a"}) {
    SCOPED_TRACE(windows);
    EXPECT_FALSE(splitWindowsPath(windows));
  }
}

}  // namespace
}  // namespace fwx
