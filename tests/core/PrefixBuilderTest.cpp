// The fixture builder's Wine prefixes. POSIX only (links).
#include "fixture/PrefixBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/WineMachine.h"
#include "platform/files/TextFile.h"
#include "platform/registry/KeyExportFile.h"
#include "platform/registry/RegistryHive.h"
#include "session/Workspace.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;
using fixture::Arch;
using fixture::HiveValue;
using fixture::HiveWriter;

// Counts the lines that begin a "Name" value, which is one per registered course or library key in
// an export.
std::ptrdiff_t nameLines(const Lines& lines) {
  const auto isName = [](const std::string& line) { return line.starts_with("\"Name\"="); };
  return std::count_if(lines.begin(), lines.end(), isName);
}

// HiveWriter must escape text the way the reader expects, keep the hive 7-bit, and survive a parse
// and export round trip.
TEST(HiveWriter, EscapesAsWineDoesAndReadsBackTheSame) {
  struct Case {
    std::u16string text;
    const char* inHive;    // how system.reg spells it
    const char* exported;  // what the export shows
  };
  // An escape is padded when the next character could extend it. "\x00e9d" is padded because 'd'
  // is a hex digit. "\0015" is padded because '5' is an octal digit, while "\1x" needs no padding
  // before 'x'. The export writes one byte per character and turns characters without a byte into
  // '?', as the last case shows.
  const Case cases[] = {
      {u"Caf\u00e9 Links", "Caf\\xe9 Links", "Caf\xe9 Links"},
      {u"\u00e9d", "\\x00e9d",
       "\xe9"
       "d"},
      {u"\u20ac9", "\\x20ac9",
       "\x80"
       "9"},
      {u"Say \"hi\" \\ now", "Say \\\"hi\\\" \\\\ now", "Say \\\"hi\\\" \\\\ now"},
      {u"tab\there\u0001"
       u"5\u0001x\u001b",
       "tab\\there\\0015\\1x\\e",
       "tab\there\x01"
       "5\x01x\x1b"},
      {u"line\r\nnext", "line\\r\\nnext", "line\\r\\nnext"},
      {u"[brackets]", "[brackets]", "[brackets]"},
      {u"\u4e2d\u6587", "\\x4e2d\\x6587", "??"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inHive);
    HiveWriter writer(Arch::Win32);
    writer.setValue(u"Software\\Test", HiveValue::string(u"V", c.text));
    const std::string text = writer.text();
    EXPECT_NE(text.find(std::string("\"V\"=\"") + c.inHive + "\"\n"), std::string::npos) << text;
    // Every byte of the hive text must be below 0x80; anything else must appear only as an escape.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }));
    EXPECT_EQ(
        RegistryHive::parse(text).exportKey("HKEY_LOCAL_MACHINE\\Software\\Test"),
        std::string("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Test]\r\n\"V\"=\"") + c.exported + "\"\r\n\r\n");
  }

  // The Win64 writer's exact text. Backslashes in a key name are doubled and brackets are escaped
  // as "\[" and "\]". Binary data wraps after 22 bytes with a trailing backslash and an indented
  // continuation. A dword is printed as 8 hex digits, so 0x51e becomes 0000051e.
  HiveWriter writer(Arch::Win64);
  writer.setValue(u"Software\\A [1]\\B", HiveValue::bytes(u"Blob", std::string(30, '\x5a')));
  writer.setValue(u"Software\\A [1]\\B", HiveValue::dword(u"count", 0x51e));
  EXPECT_EQ(writer.text(),
            "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n"
            "\n[Software\\\\A \\[1\\]\\\\B] 1767225600\n#time=1dc7ab192810000\n"
            "\"Blob\"=hex:5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,5a,\\\n"
            "  5a,5a,5a,5a,5a,5a,5a,5a\n"
            "\"count\"=dword:0000051e\n");
}

// Parameterised on Arch so that every check below runs for both kinds of prefix.
class PrefixBuilderTest : public ::testing::TestWithParam<Arch> {
 protected:
  fs::path root() const { return folder_.path() / "prefix"; }
  fs::path driveC() const { return root() / "drive_c"; }
  test::TempFolder folder_;
};

TEST_P(PrefixBuilderTest, WritesThePrefixTheReadersExpect) {
  const Arch arch = GetParam();
  const auto libraryDate = fixture::utcTime(2004, 8, 21, 9, 30);
  fixture::PrefixBuilder builder(root(), arch);
  // The D drive holds one library file. One library has no file path but is still registered. The
  // course named "Cape \"North\"" gets the key name "Cape North" and a 900-byte file.
  builder.addDrive('d', "drive_d")
      .addLibrary({"walls & fences", "C:\\Golf3\\Libs\\walls.lib", "", true, libraryDate})
      .addLibrary({"stairs & walkways", std::nullopt, "", true, libraryDate})
      .addLibrary({"Tidal Rocks", "D:\\Addons\\tidal.lib", "", true, libraryDate})
      .addCourse({"Caf\xe9 Links \x80", "C:\\Golf3\\cafe.crs", "",
                  fixture::libraryRegion({"Tidal Rocks", "buildings"}, '\xff')})
      .addCourse({"Cape \"North\"", "C:\\Golf3\\cape.crs", "Cape North", "", 900})
      .addPlayerList({"Hamish", {"Glen Aird", "Cape North"}, fixture::LineEnd::Lf, fixture::utcTime(2011, 9, 4)})
      .addListFolderFile("notes.txt", "anything")
      .setIdentity("Wex")
      .setConfig(" 3 ")
      .fillHiveTo(256 << 10);
  // write() puts the whole description on disk in one step; nothing before it touches the folder.
  builder.write();

  // Drives as Wine links them.
  EXPECT_EQ(fs::read_symlink(root() / "dosdevices" / "c:"), fs::path("../drive_c"));
  EXPECT_EQ(fs::read_symlink(root() / "dosdevices" / "z:"), fs::path("/"));
  EXPECT_EQ(fs::read_symlink(root() / "dosdevices" / "d:"), fs::path("../drive_d"));
  EXPECT_TRUE(fixture::isFixturePrefix(root()));

  // system.reg as Wine saves it: 7-bit, Filename before Name, no block for Courses itself.
  const std::string hive = *readFileBytes(root() / "system.reg");
  // fillHiveTo pads system.reg to at least the requested size, overshooting by less than 1 KiB.
  EXPECT_GE(hive.size(), 256u << 10);
  EXPECT_LT(hive.size(), (256u << 10) + 1024);
  EXPECT_TRUE(std::all_of(hive.begin(), hive.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  // A Win64 prefix keeps the game's key under Wow6432Node, and a Win32 prefix keeps it directly
  // under Software.
  const std::string game = arch == Arch::Win64 ? "Software\\\\Wow6432Node\\\\Sierra on-line\\\\PGAGOLF\\\\3.0"
                                               : "Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0";
  EXPECT_NE(hive.find(arch == Arch::Win64 ? "\n#arch=win64\n" : "\n#arch=win32\n"), std::string::npos);
  EXPECT_EQ(hive.find("Wow6432Node") == std::string::npos, arch == Arch::Win32);
  // The non-ASCII course name is stored as escapes both in the key line and in the Name value, and
  // Filename comes before Name.
  EXPECT_NE(hive.find("\n[" + game +
                      "\\\\Courses\\\\Caf\\xe9 Links \\x20ac] 1767225600\n#time=1dc7ab192810000\n"
                      "\"Filename\"=\"C:\\\\Golf3\\\\cafe.crs\"\n\"Name\"=\"Caf\\xe9 Links \\x20ac\"\n"),
            std::string::npos);
  // The hive has no block of its own for the Courses key, yet the export below still prints its
  // header.
  EXPECT_EQ(hive.find("[" + game + "\\\\Courses]"), std::string::npos);

  // The export, through the machine the program uses.
  WineMachine machine{WinePrefix(root())};
  // The export goes through WineMachine to a Windows path, which lands in drive_c. Name now comes
  // before Filename, and the name's bytes come out as written into the builder.
  ASSERT_TRUE(exportRegistryKey(machine, kCoursesKey, "C:\\Courses.txt"));
  EXPECT_EQ(*readFileBytes(driveC() / "Courses.txt"),
            "REGEDIT4\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses]\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\Caf\xe9 Links \x80]\r\n"
            "\"Name\"=\"Caf\xe9 Links \x80\"\r\n\"Filename\"=\"C:\\\\Golf3\\\\cafe.crs\"\r\n"
            "\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses\\Cape North]\r\n"
            "\"Name\"=\"Cape \\\"North\\\"\"\r\n\"Filename\"=\"C:\\\\Golf3\\\\cape.crs\"\r\n"
            "\r\n");
  ASSERT_TRUE(exportRegistryKey(machine, kLibrariesKey, "C:\\Libs.txt"));
  const Lines libraries = splitLines(*readFileBytes(driveC() / "Libs.txt"));
  // Three Name lines mean the library without a file is registered too.
  EXPECT_EQ(nameLines(libraries), 3);
  EXPECT_NE(std::find(libraries.begin(), libraries.end(), R"("Filename"="D:\\Addons\\tidal.lib")"), libraries.end());

  // Files: course files with the region at 804, dated library files, the lists and our files.
  const std::string course = *readFileBytes(driveC() / "Golf3" / "cafe.crs");
  ASSERT_GE(course.size(), 1200u);
  // 26 bytes from offset 804 hold the library names, each followed by the 0xff filler byte, then
  // zero bytes.
  EXPECT_EQ(course.substr(804, 26), std::string("Tidal Rocks\xff"
                                                "buildings\xff\xff\xff\0\0",
                                                26));
  EXPECT_EQ(fs::file_size(driveC() / "Golf3" / "cape.crs"), 900u);
  // The library file's modification time is the date given to addLibrary.
  EXPECT_EQ(fs::last_write_time(driveC() / "Golf3" / "Libs" / "walls.lib"),
            std::chrono::file_clock::from_sys(libraryDate));
  EXPECT_TRUE(fs::exists(root() / "drive_d" / "Addons" / "tidal.lib"));
  const Workspace workspace;
  // Maps a workspace Windows path to its host path; every path used here is on a linked drive, so
  // the optional is dereferenced directly.
  const auto host = [&](const std::string& windows) { return *machine.hostPath(windows); };
  // Hamish's list was asked for with LF line ends and keeps them. The identity and config files
  // below get CRLF, and the config keeps its surrounding spaces.
  EXPECT_EQ(*readFileBytes(host(workspace.playerCourseList("Hamish"))), "Glen Aird\nCape North\n");
  EXPECT_EQ(*readFileBytes(host(workspace.listFile("notes.txt"))), "anything");
  EXPECT_EQ(*readFileBytes(host(workspace.identityFile)), "Wex\r\n");
  EXPECT_EQ(*readFileBytes(host(workspace.configFile)), " 3 \r\n");
}

INSTANTIATE_TEST_SUITE_P(BothPrefixKinds, PrefixBuilderTest, ::testing::Values(Arch::Win64, Arch::Win32));

// The demo prefix holds 12 courses and 12 libraries, each with a real file, and has no name file
// unless one is given.
TEST(DemoPrefix, HoldsTheCollectionAPersonSees) {
  test::TempFolder folder;
  fixture::buildDemoPrefix(folder.path() / "demo");
  WineMachine machine{WinePrefix(folder.path() / "demo")};
  const Workspace workspace;
  // No name file is written by default, so the program starts by asking for a name.
  EXPECT_FALSE(fs::exists(*machine.hostPath(workspace.identityFile)));  // the name prompt comes first
  ASSERT_TRUE(exportRegistryKey(machine, kCoursesKey, "C:\\c.txt"));
  ASSERT_TRUE(exportRegistryKey(machine, kLibrariesKey, "C:\\l.txt"));
  const Lines courses = splitLines(*readFileBytes(*machine.hostPath("C:\\c.txt")));
  const Lines libraries = splitLines(*readFileBytes(*machine.hostPath("C:\\l.txt")));
  EXPECT_EQ(nameLines(courses), 12);
  EXPECT_EQ(nameLines(libraries), 12);
  EXPECT_NE(std::find(courses.begin(), courses.end(), "\"Name\"=\"Pasatiempo Golf Club\""), courses.end());
  // Every registered file is where the registry says.
  for (const auto* lines : {&courses, &libraries}) {
    for (const auto& line : *lines) {
      if (!line.starts_with("\"Filename\"=\"")) continue;
      std::string path;
      // Index 12 skips the leading "Filename"=" and the loop stops before the closing quote. After
      // each backslash the next character is skipped, undoing doubling: C:\\Golf3\\x.crs becomes
      // C:\Golf3\x.crs.
      for (std::size_t i = 12; i + 1 < line.size(); ++i) {
        path += line[i];
        if (line[i] == '\\') ++i;
      }
      SCOPED_TRACE(path);
      EXPECT_TRUE(fs::is_regular_file(*machine.hostPath(path)));
    }
  }

  // Given a name, buildDemoPrefix writes it as the identity file with a CRLF end.
  fixture::buildDemoPrefix(folder.path() / "named", "Wex");
  EXPECT_EQ(*readFileBytes(*WinePrefix(folder.path() / "named").hostPath(workspace.identityFile)), "Wex\r\n");
}

}  // namespace
}  // namespace fwx
