/*
 * Tests how a library's properties are read from the library list file. The line right after the
 * first exact-case match of a name is taken as its file line if it starts with exactly "Filename",
 * and the path is unescaped from that line. loadLibraryProperties then finds the file through the
 * machine's host path mapping and shows its modification time as the date. TwoDriveMachine adds a
 * drive D so that paths outside drive C are covered.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "courses/LibraryProperties.h"
#include "platform/files/FileDates.h"
#include "platform/files/TextFile.h"
#include "startup/Startup.h"
#include "support/FakeMachine.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

TEST(LibraryProperties, FindsTheFileLineRightAfterTheFirstEqualName) {
  // Only the first "Oak" counts. The later one follows "Stock Lib" and is never looked up as a
  // name.
  const Lines list = {"Oak", R"(Filename=C:\\oak.clb)", "Stock Lib", "Oak", "Other", "Tail"};
  struct Case {
    const char* name;
    std::optional<std::string> line;
  };
  const Case cases[] = {
      {"Oak", R"(Filename=C:\\oak.clb)"},
      {"Stock Lib", "Oak"},    // followed by another library: no file line
      {"Tail", std::nullopt},  // the last line has nothing after it
      {"oak", std::nullopt},
      {"Absent", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The next line is returned as it stands. Whether it really is a file line is judged
    // separately by isLibraryFileLine.
    EXPECT_EQ(libraryFileLine(list, c.name), c.line);
  }
}

TEST(LibraryProperties, TakesThePathOfAFileLineOnAnyDrive) {
  struct Case {
    const char* line;
    bool isFileLine;
    const char* path;
  };
  // The cases show the parsing rules. The one character after "Filename" is dropped, double quotes
  // vanish, and a backslash keeps itself but swallows the character after it. So `C:\\Libs`
  // becomes `C:\Libs`, and "Filenames are odd" becomes " are odd".
  const Case cases[] = {
      {R"(Filename=C:\\Libs\\oak.clb)", true, R"(C:\Libs\oak.clb)"},
      {R"(Filename=D:\\Far\\x.clb)", true, R"(D:\Far\x.clb)"},
      {R"(Filename="E:\\quoted.clb")", true, R"(E:\quoted.clb)"},
      {R"(Filename=C:\"x.clb)", true, R"(C:\x.clb)"},  // the character after a backslash goes
      {R"(Filename=C:\\\\net\\a.clb)", true, R"(C:\\net\a.clb)"},
      {"Filename", true, ""},
      {"Filenames are odd", true, " are odd"},
      {R"(filename=C:\\Libs\\oak.clb)", false, ""},
      {"FILENAME=C:\\\\x", false, ""},
      {"Oak", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(isLibraryFileLine(c.line), c.isFileLine);
    if (c.isFileLine) {
      EXPECT_EQ(libraryFilePathOfLine(c.line), c.path);
    }
  }
}

// Drive D of this machine is a second folder.
class TwoDriveMachine : public test::FakeMachine {
 public:
  TwoDriveMachine(fs::path driveC, fs::path driveD) : FakeMachine(std::move(driveC)), driveD_(std::move(driveD)) {}
  // For "D:\Far\far.clb", rest is "Far\far.clb". Each piece before a backslash is appended under
  // driveD_, and the tail is added last, giving driveD_/Far/far.clb. Paths on other drives go to
  // FakeMachine.
  std::optional<fs::path> hostPath(std::string_view windowsPath) const override {
    if (windowsPath.starts_with("D:\\")) {
      fs::path path = driveD_;
      std::string rest(windowsPath.substr(3));
      for (std::size_t at; (at = rest.find('\\')) != std::string::npos; rest.erase(0, at + 1)) {
        path /= rest.substr(0, at);
      }
      return path / rest;
    }
    return FakeMachine::hostPath(windowsPath);
  }

 private:
  fs::path driveD_;
};

class LibraryPropertiesLoad : public ::testing::Test {
 protected:
  // The list is written to the workspace's "L.List.csv" after startup. Only the oak and far files
  // are created, so "Gone" has a listed path but no file.
  void SetUp() override {
    ASSERT_TRUE(runStartup(machine, workspace));
    ASSERT_TRUE(writeTextLines(*machine.hostPath(workspace.workFile("L.List.csv")), list));
    for (const char* file : {R"(C:\Libs\oak.clb)", R"(D:\Far\far.clb)"}) {
      const fs::path path = *machine.hostPath(file);
      fs::create_directories(path.parent_path());
      ASSERT_TRUE(writeFileAtomically(path, "library"));
      // from_sys converts the fixed system time into the file clock, so the date the test reads
      // back can be compared through dateTimeText.
      fs::last_write_time(path, fs::file_time_type::clock::from_sys(libraryTime));
    }
  }

  test::TempFolder driveC;
  test::TempFolder driveD;
  TwoDriveMachine machine{driveC.path(), driveD.path()};
  Workspace workspace;
  // "Lower" is followed by a lowercase "filename" line, which does not count as a file line.
  // "Tail" is the final line. Both should show as stock.
  const Lines list = {"Oak",  R"(Filename=C:\\Libs\\oak.clb)",  "Far",   R"(Filename=D:\\Far\\far.clb)",  "Stock Lib",
                      "Gone", R"(Filename=C:\\Libs\\gone.clb)", "Lower", R"(filename=C:\\Libs\\oak.clb)", "Tail"};
  // A fixed whole-hour time, so the date text produced for it is the same on every run.
  const TimePoint libraryTime = std::chrono::sys_days(std::chrono::year(2002) / 3 / 14) + std::chrono::hours(13);
};

TEST_F(LibraryPropertiesLoad, ShowsNameDateAndPathOfAFileOnAnyDrive) {
  const std::pair<const char*, const char*> cases[] = {{"Oak", R"(C:\Libs\oak.clb)"}, {"Far", R"(D:\Far\far.clb)"}};
  for (const auto& [name, path] : cases) {
    SCOPED_TRACE(name);
    // The caption is the library's own name whenever a path is found, on either drive.
    const LibraryProperties properties = loadLibraryProperties(machine, workspace, name);
    EXPECT_EQ(properties.nameCaption, name);
    EXPECT_EQ(properties.dateText, dateTimeText(libraryTime));
    EXPECT_EQ(properties.path, path);
    EXPECT_EQ(properties.messages, std::vector<Message>{});
  }
}

TEST_F(LibraryPropertiesLoad, ShowsAStockLibraryWithoutDateOrPath) {
  for (const char* name : {"Stock Lib", "Lower", "Tail"}) {
    SCOPED_TRACE(name);
    // "Stock Lib" has another name after it, "Lower" has a lowercase file line, and "Tail" has
    // nothing after it. All three get the stock caption, with no date and no path.
    const LibraryProperties properties = loadLibraryProperties(machine, workspace, name);
    EXPECT_EQ(properties.nameCaption, "STOCK LIBRARY FILE");
    EXPECT_EQ(properties.dateText, "");
    EXPECT_EQ(properties.path, "");
    EXPECT_EQ(properties.messages, std::vector<Message>{});
  }
}

TEST_F(LibraryPropertiesLoad, SaysSoWhenTheFileIsGoneOrTheLibraryIsNoLongerListed) {
  // The path still comes from the list, but with no file there is no date, and exactly one message
  // explains why.
  const LibraryProperties gone = loadLibraryProperties(machine, workspace, "Gone");
  EXPECT_EQ(gone.nameCaption, "Gone");
  EXPECT_EQ(gone.path, R"(C:\Libs\gone.clb)");
  EXPECT_EQ(gone.dateText, "");
  ASSERT_EQ(gone.messages.size(), 1u);
  EXPECT_TRUE(gone.messages[0].text.starts_with("The file of the library Gone is missing or unreadable."))
      << gone.messages[0].text;

  // A name that is not in the list at all gets no path. The message says the library is no longer
  // in the list.
  const LibraryProperties absent = loadLibraryProperties(machine, workspace, "Absent");
  EXPECT_EQ(absent.nameCaption, "Absent");
  EXPECT_EQ(absent.path, "");
  ASSERT_EQ(absent.messages.size(), 1u);
  EXPECT_TRUE(absent.messages[0].text.starts_with("The library Absent is no longer in the library list"))
      << absent.messages[0].text;
}

}  // namespace
}  // namespace fwx
