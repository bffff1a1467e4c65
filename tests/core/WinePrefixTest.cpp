// Windows paths found in a Wine prefix's drives. POSIX only (links).
#include "platform/WinePrefix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;

// A prefix laid out as Wine makes it, plus drive D: on a folder of the prefix and drive E:
// on a folder outside it.
class WinePrefixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root() / "drive_c" / "Program Files" / "Tarvesk's Fairwaydex");
    fs::create_directories(root() / "drive_c" / "Golf3" / "Data");
    fs::create_directories(root() / "drive_c" / "Golf3" / "data");
    fs::create_directories(root() / "drive_c" / "Caf\xc3\xa9");
    fs::create_directories(root() / "drive_c" / "\xc5\xa0koda \xc5\x92uvre");  // "Škoda Œuvre"
    fs::create_directories(root() / "drive_c" / "Bad\xe9");                    // a host name that is no UTF-8
    fs::create_directories(root() / "drive_d" / "GolfAddons");
    fs::create_directories(outside() / "Shared");
    fs::create_directories(root() / "dosdevices");
    fs::create_directory_symlink("../drive_c", root() / "dosdevices" / "c:");
    fs::create_directory_symlink("../drive_d", root() / "dosdevices" / "d:");
    fs::create_directory_symlink(outside(), root() / "dosdevices" / "e:");
    fs::create_directory_symlink("/", root() / "dosdevices" / "z:");
    fs::create_directory_symlink("../gone", root() / "dosdevices" / "g:");
    std::ofstream(root() / "drive_c" / "Golf3" / "Kestrel.CRS") << "x";
  }

  fs::path root() const { return folder_.path() / "prefix"; }
  fs::path outside() const { return folder_.path() / "elsewhere"; }

  test::TempFolder folder_;
};

TEST_F(WinePrefixTest, MapsWindowsPathsThroughTheDriveLinks) {
  const WinePrefix prefix(root());
  const fs::path c = root() / "dosdevices" / "c:";
  struct Case {
    const char* windows;
    fs::path host;
  };
  const Case cases[] = {
      {"C:\\Golf3\\Kestrel.CRS", c / "Golf3" / "Kestrel.CRS"},
      {"c:\\golf3\\kestrel.crs", c / "Golf3" / "Kestrel.CRS"},  // case differences resolve to the disk's spelling
      {"C:/GOLF3/kestrel.crs", c / "Golf3" / "Kestrel.CRS"},
      {"C:\\Golf3\\data", c / "Golf3" / "data"},  // an exact match beats a case-insensitive one
      {"C:\\Golf3\\Data", c / "Golf3" / "Data"},
      {"C:\\PROGRAM FILES\\tarvesk's fairwaydex\\work\\", c / "Program Files" / "Tarvesk's Fairwaydex" / "work"},
      {"C:\\program files\\New Folder\\x.txt", c / "Program Files" / "New Folder" / "x.txt"},
      {"C:\\caf\xc9", c / "Caf\xc3\xa9"},  // Windows-1252 names, matched across case too
      // Letters beyond Latin-1 fold as registry names do: š/Š (0x9A/0x8A), œ/Œ (0x9C/0x8C).
      {"C:\\\x9akoda \x9cuvre", c / "\xc5\xa0koda \xc5\x92uvre"},
      // A byte that is no UTF-8 matches nothing but itself: the name keeps its spelling.
      {"C:\\bad\xe9", c / "bad\xc3\xa9"},
      {"D:\\golfaddons\\tidal.lib", root() / "dosdevices" / "d:" / "GolfAddons" / "tidal.lib"},
      {"e:\\shared", root() / "dosdevices" / "e:" / "Shared"},
      {"Z:\\", root() / "dosdevices" / "z:"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.windows);
    const auto host = prefix.hostPath(example.windows);
    ASSERT_TRUE(host);
    EXPECT_EQ(*host, example.host);
  }
  EXPECT_TRUE(fs::equivalent(*prefix.hostPath("E:\\Shared"), outside() / "Shared"));
  EXPECT_TRUE(fs::equivalent(*prefix.hostPath("Z:\\"), "/"));
}

TEST_F(WinePrefixTest, RefusesPathsWithoutADriveOrWithBadComponents) {
  const WinePrefix prefix(root());
  for (const char* windows : {"", "C", "Golf3\\x", "\\\\server\\share", "Q:\\x", "G:\\x", "1:\\x", "C:\\a\\..\\b",
                              "C:\\.\\b", "C:\\..", "C:\\a\tb", "C:\\a\nb", "C:\\a\\\\b"}) {
    SCOPED_TRACE(windows);
    EXPECT_FALSE(prefix.hostPath(windows));
  }
  EXPECT_TRUE(prefix.driveFolder('C'));
  EXPECT_FALSE(prefix.driveFolder('g'));  // the link points nowhere
  EXPECT_FALSE(prefix.driveFolder(':'));
}

TEST(WinePrefixLocation, FollowsWinesOwnConvention) {
  EXPECT_EQ(WinePrefix::defaultLocation("/games/golf", "/home/p"), fs::path("/games/golf"));
  EXPECT_EQ(WinePrefix::defaultLocation("/games/golf//", "/home/p"), fs::path("/games/golf"));
  EXPECT_EQ(WinePrefix::defaultLocation("", "/home/p"), fs::path("/home/p/.wine"));
  EXPECT_EQ(WinePrefix::defaultLocation(nullptr, "/home/p"), fs::path("/home/p/.wine"));
  EXPECT_EQ(WinePrefix(fs::path("/p")).systemRegistry(), fs::path("/p/system.reg"));
}

}  // namespace
}  // namespace fwx
