/*
 * Exercises loadCourseRequirements on a fake machine whose drive is a temporary folder. The
 * fixture runs startup, supplies a registry export of five courses, writes a library list into the
 * work folder, and places course and library files, some with set modification times. Each test
 * loads one course by name and checks its listed libraries with their marks, the missing count and
 * caption, and the messages that explain a course or library that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "courses/CourseRequirements.h"
#include "courses/LibraryRegion.h"
#include "platform/files/FileDates.h"
#include "platform/files/TextFile.h"
#include "startup/Startup.h"
#include "support/FakeMachine.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each course key in the export is this line with the course name appended inside the brackets.
const std::string kCourseKeyLine = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses]";

// A course's key in the export: its name, and its file line when it has one.
std::string courseKey(const std::string& quotedName, const std::string& quotedFile = {}) {
  // Cutting the closing bracket turns "...\Courses]" into "...\Courses\Cove]". Lines end in CR LF,
  // and a blank line closes each key.
  std::string key = kCourseKeyLine.substr(0, kCourseKeyLine.size() - 1) + "\\" + quotedName + "]\r\n\"Name\"=\"" +
                    quotedName + "\"\r\n";
  if (!quotedFile.empty()) key += "\"Filename\"=\"" + quotedFile + "\"\r\n";
  return key + "\r\n";
}

// A course file of `size` bytes with `region` at offset 804.
std::string courseFile(const std::string& region, std::size_t size = 2048) {
  // Filler bytes run up to kLibraryRegionOffset. resize pads with zeros, or cuts the region short
  // when `size` ends inside it, as the Short course needs.
  std::string bytes(kLibraryRegionOffset, 'h');
  bytes += region;
  bytes.resize(size, '\0');
  return bytes;
}

class CourseRequirementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An ASSERT here stops each test before the export and files are set up.
    ASSERT_TRUE(runStartup(machine, workspace));
    // Five courses: Dune Links and Short have readable files, Cove has no file line, a name with
    // escaped quotes has a one-library file, and Ghost's file is never written.
    machine.exports[kCoursesKey] =
        "REGEDIT4\r\n\r\n" + kCourseKeyLine + "\r\n\r\n" + courseKey("Dune Links", R"(C:\\Crs\\dune.crs)") +
        courseKey("Cove") + courseKey(R"(Rock \"n\" Roll)", R"(C:\\Crs\\rock.crs)") +
        courseKey("Ghost", R"(C:\\Crs\\ghost.crs)") + courseKey("Short", R"(C:\\Crs\\short.crs)");
    // Each library name is followed by a Filename line where it has one. Oak Trees, Far Drive and
    // Gone Lib have file lines; No File Lib and Monterey have none. Only oak.clb is written.
    writeLibraryList({"Oak Trees", R"(Filename=C:\\Libs\\oak.clb)", "No File Lib", "Far Drive",
                      R"(Filename=D:\\Libs\\far.clb)", "Monterey", "Gone Lib", R"(Filename=C:\\Libs\\gone.clb)"});
    write(R"(C:\Libs\oak.clb)", "library", libraryTime);
    // Seven names, each ended by a zero byte, then empty names. Of these, only Cacti is expected
    // to be marked missing.
    write(R"(C:\Crs\dune.crs)",
          courseFile("Oak Trees\0No File Lib\0Cacti\0buildings\0Monterey\0Whisperwood Golf\0Far Drive\0\0\0"s),
          courseTime);
    write(R"(C:\Crs\rock.crs)", courseFile("Oak Trees\0\0\0"s));
    // 804 + 9 = 813 bytes cuts the region after "Cacti\0Oak", so the unfinished "Oak" is not
    // listed and the message reports 813 bytes.
    write(R"(C:\Crs\short.crs)", courseFile("Cacti\0Oak"s, kLibraryRegionOffset + 9));
  }

  // A Windows path maps to a path inside the temporary drive. Parent folders are made first, and a
  // given time becomes the file's last write time.
  void write(const std::string& windowsPath, const std::string& bytes, std::optional<TimePoint> modified = {}) {
    const fs::path path = *machine.hostPath(windowsPath);
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(writeFileAtomically(path, bytes));
    if (modified) fs::last_write_time(path, fs::file_time_type::clock::from_sys(*modified));
  }
  void writeLibraryList(const Lines& lines) { ASSERT_TRUE(writeTextLines(work("L.List.csv"), lines)); }
  fs::path work(const std::string& name) { return *machine.hostPath(workspace.workFile(name)); }
  CourseRequirements load(const std::string& course) {
    return loadCourseRequirements(machine, workspace, course, installed);
  }

  test::TempFolder drive;
  test::FakeMachine machine{drive.path()};
  Workspace workspace;
  const Lines installed = {"Oak Trees", "No File Lib", "Far Drive", "Monterey", "Gone Lib"};
  const TimePoint libraryTime = std::chrono::sys_days(std::chrono::year(2002) / 3 / 14) + std::chrono::hours(13);
  const TimePoint courseTime = std::chrono::sys_days(std::chrono::year(2003) / 6 / 1) + std::chrono::hours(9);
};

TEST_F(CourseRequirementsTest, ListsEveryLibraryOfTheCourseFileWithItsMark) {
  // A stale export is left in the work folder; the test later finds it replaced by the current
  // one.
  ASSERT_TRUE(writeFileAtomically(work("C.Crs.reg"), courseKey("Stale", R"(C:\\Crs\\stale.crs)")));

  const CourseRequirements course = load("Dune Links");

  EXPECT_EQ(course.messages, std::vector<Message>{});
  EXPECT_EQ(course.courseName.bytes, "Dune Links");
  EXPECT_EQ(course.courseFilePath.bytes, R"(C:\Crs\dune.crs)");
  EXPECT_EQ(course.courseFileDate, dateTimeText(courseTime));
  // Oak Trees, whose file exists, carries its file's date. No File Lib, Monterey and Far Drive
  // carry <STOCK>, Cacti carries the missing mark, and buildings and Whisperwood Golf have no
  // mark.
  const Lines expected = {
      "Oak Trees - " + dateTimeText(libraryTime),
      "No File Lib <STOCK>",
      "Cacti   (--> MISSING <--)",
      "buildings",
      "Monterey <STOCK>",
      "Whisperwood Golf",
      "Far Drive <STOCK>",
  };
  EXPECT_EQ(course.entries, expected);
  EXPECT_EQ(course.missingCount, 1u);
  EXPECT_TRUE(course.librariesRead);
  EXPECT_EQ(course.missingCaption, " 1 Missing Libraries");
  // The export is made afresh and stays in the work folder.
  EXPECT_EQ(*readFileBytes(work("C.Crs.reg")), machine.exports[kCoursesKey]);
  // Entry 1 holds oak.clb's path with the list's doubled backslashes made single.
  EXPECT_EQ(course.libraryTable[1], R"(C:\Libs\oak.clb)");
}

TEST_F(CourseRequirementsTest, FindsACourseWhoseListedNameLostCharacters) {
  // The export holds the name with escaped quotes. The chosen name without them still finds the
  // file and is kept as chosen.
  const CourseRequirements course = load("Rock n Roll");
  EXPECT_EQ(course.messages, std::vector<Message>{});
  EXPECT_EQ(course.courseName.bytes, "Rock n Roll");
  EXPECT_EQ(course.courseFilePath.bytes, R"(C:\Crs\rock.crs)");
  EXPECT_EQ(course.entries, Lines{"Oak Trees - " + dateTimeText(libraryTime)});
  EXPECT_EQ(course.missingCaption, " 0 Missing Libraries");
}

TEST_F(CourseRequirementsTest, TellsWhyACourseHasNoLibraryList) {
  struct Case {
    const char* course;
    const char* message;
    const char* path;
  };
  // Each case stops at a different step: no registry entry, an entry with no file line, and a file
  // line naming a file that does not exist. Each leaves the course's date, entries and caption
  // empty.
  const Case cases[] = {
      {"Nowhere", "The game's registry has no entry for the course Nowhere", ""},
      {"Cove", "The game's registry names no file for the course Cove", ""},
      {"Ghost", "The course file of Ghost cannot be read", R"(C:\Crs\ghost.crs)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.course);
    const CourseRequirements course = load(c.course);
    ASSERT_EQ(course.messages.size(), 1u);
    EXPECT_TRUE(course.messages[0].text.starts_with(c.message)) << course.messages[0].text;
    EXPECT_EQ(course.courseName.bytes, c.course);
    EXPECT_EQ(course.courseFilePath.bytes, c.path);
    EXPECT_EQ(course.courseFileDate, "");
    EXPECT_EQ(course.entries, Lines{});
    EXPECT_FALSE(course.librariesRead);
    // No count is shown for a list that was never read.
    EXPECT_EQ(course.missingCaption, "");
  }
}

// Short's file ends 9 bytes into the library region.
TEST_F(CourseRequirementsTest, ReadsAShortCourseFileAsFarAsItGoes) {
  const CourseRequirements course = load("Short");
  ASSERT_EQ(course.messages.size(), 1u);
  EXPECT_EQ(course.messages[0].text,
            R"(The course file C:\Crs\short.crs is only 813 bytes long; its library files are )"
            "listed as far as it goes.");
  EXPECT_EQ(course.entries, Lines{"Cacti   (--> MISSING <--)"});
  EXPECT_EQ(course.missingCaption, " 1 Missing Libraries");
}

TEST_F(CourseRequirementsTest, ListsALibraryWhoseFileIsGoneAsMissingAndSaysSo) {
  // Gone Lib is installed and has a file line whose file does not exist. It is marked missing, and
  // one message names that file.
  write(R"(C:\Crs\dune.crs)", courseFile("Gone Lib\0Oak Trees\0\0\0"s));
  const CourseRequirements course = load("Dune Links");
  EXPECT_EQ(course.entries, (Lines{"Gone Lib   (--> MISSING <--)", "Oak Trees - " + dateTimeText(libraryTime)}));
  EXPECT_EQ(course.missingCaption, " 1 Missing Libraries");
  ASSERT_EQ(course.messages.size(), 1u);
  EXPECT_TRUE(
      course.messages[0].text.starts_with(R"(The library Gone Lib is registered with the file C:\Libs\gone.clb, )"))
      << course.messages[0].text;
}

TEST_F(CourseRequirementsTest, ListsNamesWithoutDatesWhenTheLibraryListIsMissing) {
  // Without the library list, no entry carries a date or <STOCK>, but Cacti is still counted
  // missing.
  fs::remove(work("L.List.csv"));
  const CourseRequirements course = load("Dune Links");
  ASSERT_EQ(course.messages.size(), 1u);
  EXPECT_TRUE(course.messages[0].text.starts_with("The library list cannot be read")) << course.messages[0].text;
  // Known names are not in an empty table, Monterey included; Cacti is still missing.
  const Lines expected = {"Oak Trees",        "No File Lib", "Cacti   (--> MISSING <--)", "buildings", "Monterey",
                          "Whisperwood Golf", "Far Drive"};
  EXPECT_EQ(course.entries, expected);
  EXPECT_EQ(course.missingCaption, " 1 Missing Libraries");
}

}  // namespace
}  // namespace fwx
