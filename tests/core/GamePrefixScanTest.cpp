// The search for the game's Wine prefixes in a home folder. POSIX only (pipes, links, Wine
// prefixes).
#include "prefixes/GamePrefixScan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fixture/LauncherHome.h"
#include "fixture/PrefixBuilder.h"
#include "prefixes/AddOnCounts.h"
#include "prefixes/GameDetection.h"
#include "prefixes/WinePrefixCheck.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {
namespace fs = std::filesystem;
using fixture::Arch;
using fixture::Launcher;
using fixture::launcherPrefixFolder;

// Creates every parent folder first, so callers can name paths deep inside launcher folders that
// do not exist yet.
void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Builds a prefix holding the game with two courses and one library, following the same builder's
// counts checked at the end of this file.
void makeGamePrefix(const fs::path& root, Arch arch = Arch::Win64) {
  fixture::buildCollectionPrefix(root, "G", 2, 1, arch);
}

// Reduces each result to its launcher label and root, so a whole scan compares with one ==, in the
// order findGamePrefixes returns.
std::vector<std::pair<std::string, fs::path>> found(const fs::path& home) {
  std::vector<std::pair<std::string, fs::path>> result;
  for (const auto& prefix : findGamePrefixes(home)) result.emplace_back(prefix.launcher, prefix.root);
  return result;
}

class GamePrefixScanTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  fs::path home = folder.path() / "home";
};

TEST_F(GamePrefixScanTest, FindsTheGameInEveryLaunchersPlace) {
  const fs::path elsewhere = folder.path() / "elsewhere" / "golf";
  makeGamePrefix(launcherPrefixFolder(home, Launcher::Wine, ""), Arch::Win32);
  makeGamePrefix(launcherPrefixFolder(home, Launcher::Winetricks, "golf"));
  makeGamePrefix(elsewhere);
  // This prefix lies outside every launcher folder and is reached only through the game file
  // naming it.
  fixture::writeLutrisGameFile(home, "golf-elsewhere", elsewhere);
  makeGamePrefix(launcherPrefixFolder(home, Launcher::Lutris, "pga-golf"), Arch::Win32);
  makeGamePrefix(launcherPrefixFolder(home, Launcher::PlayOnLinux, "PGA3"));
  makeGamePrefix(launcherPrefixFolder(home, Launcher::Bottles, "Golf"));
  makeGamePrefix(launcherPrefixFolder(home, Launcher::BottlesFlatpak, "Golf"));
  makeGamePrefix(launcherPrefixFolder(home, Launcher::SteamPlay, "4242"));
  // Steam's usual link from ~/.steam/steam to its data folder names the same prefix twice.
  fs::create_directories(home / ".steam");
  // After this link, the Steam prefix can be reached through two paths; the expected list holds it
  // once, spelled through ~/.steam/steam.
  fs::create_directory_symlink(home / ".local/share/Steam", home / ".steam/steam");
  // A Lutris file in the data folder naming the prefix already found through ~/Games.
  writeFile(home / ".local/share/lutris/games/pga.yml",
            "game:\n  prefix: '" + (home / "Games/pga-golf").string() + "'\n");

  // Eight prefixes, one for each place. The ~/Games prefix named again by the second game file
  // appears only once, and the order of the list is part of what is checked.
  const std::vector<std::pair<std::string, fs::path>> expected = {
      {"Wine", home / ".wine"},
      {"Winetricks", home / ".local/share/wineprefixes/golf"},
      {"Lutris", elsewhere},
      {"Lutris", home / "Games/pga-golf"},
      {"PlayOnLinux", home / ".PlayOnLinux/wineprefix/PGA3"},
      {"Bottles", home / ".local/share/bottles/bottles/Golf"},
      {"Bottles (Flatpak)", home / ".var/app/com.usebottles.bottles/data/bottles/bottles/Golf"},
      {"Steam Play (app 4242)", home / ".steam/steam/steamapps/compatdata/4242/pfx"},
  };
  EXPECT_EQ(found(home), expected);
}

TEST_F(GamePrefixScanTest, PassesOverPrefixesWithoutTheGameOrWithABrokenRegistry) {
  makeGamePrefix(launcherPrefixFolder(home, Launcher::Bottles, "Golf"));
  // A prefix with a registry but no game key is passed over.
  fixture::PrefixBuilder(launcherPrefixFolder(home, Launcher::Bottles, "Office")).write();  // no game
  const fs::path noRegistry = launcherPrefixFolder(home, Launcher::Bottles, "Empty");
  fs::create_directories(noRegistry / "drive_c");
  const fs::path folderRegistry = launcherPrefixFolder(home, Launcher::Bottles, "Folder");
  // Here system.reg is a folder rather than a file.
  fs::create_directories(folderRegistry / "system.reg");
  // 5000 bytes come before the key line, so the file has no Wine registry header and the key line
  // in it does not count.
  writeFile(launcherPrefixFolder(home, Launcher::Bottles, "Garbage") / "system.reg",
            std::string(5000, '\xff') + "\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0]\n");
  // A header followed by a line cut off mid-key.
  writeFile(launcherPrefixFolder(home, Launcher::Bottles, "Cut") / "system.reg", "WINE REGISTRY Version 2\n[Soft");
  // A FIFO in system.reg's place would block a plain open until something writes to it.
  const fs::path fifoPrefix = launcherPrefixFolder(home, Launcher::Bottles, "Fifo");
  fs::create_directories(fifoPrefix);
  // If the scan opened this FIFO the plain way, the test would hang instead of failing.
  ASSERT_EQ(mkfifo((fifoPrefix / "system.reg").c_str(), 0600), 0);
  // Lutris files that lead nowhere: a missing folder, a relative path, a FIFO, not YAML.
  writeFile(home / ".config/lutris/games/gone.yml", "game:\n  prefix: /nonexistent/prefix\n");
  writeFile(home / ".config/lutris/games/relative.yml", "game:\n  prefix: Games/Golf\n");
  // Sixty-four zero bytes, which are not YAML.
  writeFile(home / ".config/lutris/games/binary.yml", std::string(64, '\0'));
  ASSERT_EQ(mkfifo((home / ".config/lutris/games/fifo.yml").c_str(), 0600), 0);
  // Bottles' folder also holds a stray file.
  writeFile(home / ".local/share/bottles/bottles/notes.txt", "not a prefix");

  const std::vector<std::pair<std::string, fs::path>> expected = {
      {"Bottles", home / ".local/share/bottles/bottles/Golf"}};
  EXPECT_EQ(found(home), expected);
  // These three prefixes give an error, not an answer of "no game".
  EXPECT_FALSE(prefixHasGame(fifoPrefix).has_value());
  EXPECT_FALSE(prefixHasGame(folderRegistry).has_value());
  EXPECT_FALSE(prefixHasGame(noRegistry).has_value());
}

TEST_F(GamePrefixScanTest, AnEmptyHomeHasNoPrefix) {
  fs::create_directories(home);
  EXPECT_TRUE(found(home).empty());
  // A home folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(found(folder.path() / "missing").empty());

  // Without $HOME nothing is looked for, not even relative to the current folder.
  makeGamePrefix(home / ".wine");
  const fs::path previous = fs::current_path();
  // With the current folder set to home, a lookup relative to it would find .wine, so the two
  // empty results show that no relative search is made.
  fs::current_path(home);
  const auto withoutHome = found(fs::path());
  const auto relativeHome = found(fs::path("."));
  // The current folder is restored right after the two scans, so later steps and tests run from
  // where they started.
  fs::current_path(previous);
  EXPECT_TRUE(withoutHome.empty());
  EXPECT_TRUE(relativeHome.empty());
  // The same prefix is found through the absolute home path, so the empty results above come from
  // the form of the path alone.
  EXPECT_EQ(found(home).size(), 1u);
}

TEST(WinePrefixCheck, AFolderNeedsARegistryAndADriveC) {
  test::TempFolder folder;
  const fs::path root = folder.path();
  makeGamePrefix(root / "made");
  fs::create_directories(root / "registry-only");
  writeFile(root / "registry-only/system.reg", "WINE REGISTRY Version 2\n");
  fs::create_directories(root / "drive-only/drive_c");
  fs::create_directories(root / "linked/dosdevices");
  fs::create_directories(root / "linked/c-drive");
  // Drive C may be reached through dosdevices/c:, here a relative link to a sibling folder,
  // instead of drive_c.
  fs::create_directory_symlink("../c-drive", root / "linked/dosdevices/c:");
  writeFile(root / "linked/system.reg", "WINE REGISTRY Version 2\n");
  writeFile(root / "a-file", "x");

  struct Case {
    const char* name;
    const char* error;  // empty: a prefix
  };
  const Case cases[] = {
      {"made", ""},
      {"linked", ""},
      {"registry-only", "is not a Wine prefix: it has no drive C (drive_c)."},
      {"drive-only", "is not a Wine prefix: it has no system.reg."},
      {"missing", "does not exist."},
      {"a-file", "is not a folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status status = checkWinePrefix(root / c.name);
    // The check succeeds exactly when the case expects no error.
    EXPECT_EQ(status.has_value(), std::string(c.error).empty());
    if (!status.has_value()) {
      // Every error message is the full path, one blank, then the reason.
      EXPECT_EQ(status.error().message, (root / c.name).string() + " " + c.error);
    }
  }
}

TEST(AddOnCounts, CountsCoursesAndLibrariesAsTheMainWindowDoes) {
  test::TempFolder folder;
  // The 64-bit and 32-bit registry layouts must give the same counts: 7 courses and 3 libraries.
  for (Arch arch : {Arch::Win64, Arch::Win32}) {
    const fs::path root = folder.path() / (arch == Arch::Win64 ? "64" : "32");
    fixture::buildCollectionPrefix(root, "Links", 7, 3, arch);
    const auto counts = countAddOns(root);
    ASSERT_TRUE(counts.has_value()) << counts.error();
    EXPECT_EQ(counts->courses, 7u);
    EXPECT_EQ(counts->libraries, 3u);
  }
  fixture::PrefixBuilder(folder.path() / "none").write();
  const auto none = countAddOns(folder.path() / "none");
  ASSERT_TRUE(none.has_value());
  // A prefix without the game counts zero of each rather than failing, while a missing folder
  // fails.
  EXPECT_EQ(none->courses + none->libraries, 0u);
  EXPECT_FALSE(countAddOns(folder.path() / "missing").has_value());
}

}  // namespace
}  // namespace fwx
