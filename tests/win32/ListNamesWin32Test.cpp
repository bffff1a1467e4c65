#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/StoredLists.h"
#include "platform/files/TextFile.h"
#include "platform/win32/Win32Machine.h"
#include "support/TempFolder.h"
#include "text/Cp1252.h"

// Player names outside ASCII on Windows: a list written under its Windows-1252 name is found
// again under the same name, through the wide paths of the Windows file system.
namespace fwx {
namespace {

TEST(ListNamesOnWindows, NamesOutsideAsciiComeBackAsWritten) {
  test::TempFolder folder;
  std::string windowsFolder;
  for (const wchar_t c : folder.path().wstring()) windowsFolder += cp1252FromCodePoint(static_cast<char32_t>(c));

  const Win32Machine machine;
  const std::vector<std::string> written = {"\x80uro Ace.Course.List.csv", "alpha.Course.List.csv",
                                            "Zo\xeb.Course.List.csv", "\xc9mile.course.list.CSV"};
  for (const auto& name : written) {
    SCOPED_TRACE(name);
    const auto host = machine.hostPath(windowsFolder + "\\" + name);
    ASSERT_TRUE(host);
    ASSERT_TRUE(writeTextLines(*host, {"Pebble Cove"}));
  }
  ASSERT_TRUE(writeTextLines(*machine.hostPath(windowsFolder + "\\notes.txt"), {"not a list"}));

  const auto files = listCourseListFiles(folder.path());
  ASSERT_TRUE(files) << files.error();
  EXPECT_TRUE(files->unusable.empty());
  // The order a file list shows: ASCII letters ignoring case, other bytes by their value.
  EXPECT_EQ(files->names, (std::vector<std::string>{"alpha.Course.List.csv", "Zo\xeb.Course.List.csv",
                                                    "\x80uro Ace.Course.List.csv", "\xc9mile.course.list.CSV"}));
}

}  // namespace
}  // namespace fwx
