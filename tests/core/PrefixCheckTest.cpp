// Whether a folder is a prefix the utility can open, and why not: the true reason every time
// (a folder that does not exist, a system.reg that is a pipe, one the system will not let us
// read, one of gigabytes), a drive C found where Wine finds it, and the search for the game
// that never reads past the registry limit. POSIX only (pipes, links, permissions).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "fixture/LauncherHome.h"
#include "fixture/PrefixBuilder.h"
#include "platform/WineMachine.h"
#include "platform/files/FileContent.h"
#include "prefixes/GameDetection.h"
#include "prefixes/GamePrefixScan.h"
#include "prefixes/WinePrefixCheck.h"
#include "session/Workspace.h"
#include "startup/Startup.h"
#include "support/NonFiles.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using fixture::Launcher;

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file of `size` bytes that takes no room on the disk: `start`, a hole, then `end`.
void writeSparse(const fs::path& path, const std::string& start, std::uintmax_t size, const std::string& end = {}) {
  writeFile(path, start);
  fs::resize_file(path, size - end.size());
  std::ofstream(path, std::ios::binary | std::ios::app) << end;
}

// The game's key as Wine writes it in system.reg.
const std::string kGameKeyLine = "\n[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0] 1700000000\n";
const std::string kHiveStart = "WINE REGISTRY Version 2\n";

TEST(FileCheck, SaysWhatStandsInAFilesPlaceWithoutReadingIt) {
  test::TempFolder folder;
  const fs::path root = folder.path();
  writeFile(root / "small", "12345");
  writeSparse(root / "sparse", "x", std::uintmax_t{30} << 30);  // 30 GB that a read would take minutes for
  fs::create_directories(root / "folder");
  fs::create_symlink(root / "nowhere", root / "dangling");
  std::optional<fs::path> pipe;
  ASSERT_TRUE(test::makeNonFile(test::NonFile::Pipe, root / "pipe", pipe));
  ASSERT_TRUE(test::makeNonFile(test::NonFile::LinkToDevice, root / "device", pipe));

  struct Case {
    const char* name;
    FileProblem problem;
    std::uintmax_t size;
  };
  const Case cases[] = {
      {"small", FileProblem::None, 5},        {"sparse", FileProblem::TooLarge, std::uintmax_t{30} << 30},
      {"missing", FileProblem::Missing, 0},   {"dangling", FileProblem::Missing, 0},
      {"folder", FileProblem::NotRegular, 0}, {"pipe", FileProblem::NotRegular, 0},
      {"device", FileProblem::NotRegular, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileCheck check = checkRegularFile(root / c.name, 1 << 20);
    EXPECT_EQ(check.problem, c.problem);
    EXPECT_EQ(check.size, c.size);
  }
  EXPECT_EQ(checkRegularFile(root / "small", 4).problem, FileProblem::TooLarge);
  EXPECT_EQ(checkRegularFile(root / "missing", 4).error, std::errc::no_such_file_or_directory);
}

TEST(FileCheck, AFileTheSystemWillNotLetUsReadSaysSo) {
  test::TempFolder folder;
  writeFile(folder.path() / "locked", "x");
  fs::permissions(folder.path() / "locked", fs::perms::none);
  const FileCheck check = checkRegularFile(folder.path() / "locked", 1 << 20);
  EXPECT_EQ(check.problem, FileProblem::Unreadable);
  EXPECT_EQ(check.error, std::errc::permission_denied);
}

class PrefixCheckTest : public ::testing::Test {
 protected:
  fs::path at(const std::string& name) const { return folder.path() / name; }
  // A prefix as a copy to a disk without links leaves it: system.reg and drive_c only.
  fs::path copiedPrefix(const std::string& name) {
    writeFile(at(name) / "system.reg", kHiveStart + kGameKeyLine);
    fs::create_directories(at(name) / "drive_c/windows");
    return at(name);
  }
  test::TempFolder folder;
};

TEST_F(PrefixCheckTest, EveryReasonIsTheTrueOne) {
  fixture::buildCollectionPrefix(at("made"), "G", 1, 1);
  copiedPrefix("copied");
  copiedPrefix("broken-c");
  fs::create_directories(at("broken-c/dosdevices"));
  fs::create_directory_symlink("../nowhere", at("broken-c/dosdevices/c:"));
  fs::create_directories(at("registry-only"));
  writeFile(at("registry-only/system.reg"), kHiveStart);
  fs::create_directories(at("drive-only/drive_c"));
  writeFile(at("a-file"), "x");
  copiedPrefix("pipe-registry");
  std::optional<fs::path> pipe;
  ASSERT_TRUE(test::makeNonFile(test::NonFile::Pipe, at("pipe-registry/system.reg"), pipe));
  copiedPrefix("folder-registry");
  fs::remove(at("folder-registry/system.reg"));
  fs::create_directories(at("folder-registry/system.reg"));
  copiedPrefix("huge-registry");
  writeSparse(at("huge-registry/system.reg"), kHiveStart, std::uintmax_t{30} << 30);

  struct Case {
    fs::path folder;
    PrefixProblem problem;
    std::string reason;  // after the folder's name
  };
  const Case cases[] = {
      {at("made"), PrefixProblem::None, ""},
      {at("copied"), PrefixProblem::None, ""},
      {at("missing"), PrefixProblem::Missing, " does not exist."},
      {at("a-file"), PrefixProblem::NotAFolder, " is not a folder."},
      {"relative/prefix", PrefixProblem::NotAbsolute, " is not an absolute path."},
      {at("drive-only"), PrefixProblem::NoRegistry, " is not a Wine prefix: it has no system.reg."},
      {at("pipe-registry"), PrefixProblem::RegistryNotAFile,
       " cannot be opened: its system.reg is not a regular file."},
      {at("folder-registry"), PrefixProblem::RegistryNotAFile,
       " cannot be opened: its system.reg is not a regular file."},
      {at("huge-registry"), PrefixProblem::RegistryTooLarge,
       " cannot be opened: its system.reg holds 32212254720 bytes; this utility reads no more than 134217728 bytes "
       "(128 MB) of it."},
      {at("registry-only"), PrefixProblem::NoDriveC, " is not a Wine prefix: it has no drive C (drive_c)."},
      {at("broken-c"), PrefixProblem::DriveCBroken,
       " cannot be opened: its drive C (dosdevices/c:) leads to no folder."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    bool waited = true;
    test::runsWithoutWaitingOn(pipe, [&] {
      const PrefixCheck check = inspectWinePrefix(c.folder);
      EXPECT_EQ(check.problem, c.problem);
      const Status status = checkWinePrefix(c.folder);
      EXPECT_EQ(status.has_value(), c.reason.empty());
      if (!status.has_value()) {
        EXPECT_EQ(status.error().message, c.folder.string() + c.reason);
      }
      waited = false;
    });
    EXPECT_FALSE(waited);
  }
}

TEST_F(PrefixCheckTest, ARegistryTheSystemRefusesIsToldWithTheSystemsReason) {
  // The words come from the reason the reader hands over: also for one no test can bring about...
  PrefixCheck refused;
  refused.problem = PrefixProblem::RegistryUnreadable;
  refused.registry.problem = FileProblem::Unreadable;
  refused.registry.error = std::make_error_code(std::errc::permission_denied);
  EXPECT_EQ(describePrefixProblem("/home/x/golf", refused),
            "/home/x/golf cannot be opened: its system.reg cannot be read: Permission denied.");
  refused.registry.error = std::make_error_code(std::errc::io_error);
  EXPECT_EQ(describePrefixProblem("/home/x/golf", refused),
            "/home/x/golf cannot be opened: its system.reg cannot be read: Input/output error.");

  // ...and the real refusal of a registry nobody may read.
  copiedPrefix("locked");
  fs::permissions(at("locked/system.reg"), fs::perms::none);
  const Status locked = checkWinePrefix(at("locked"));
  ASSERT_FALSE(locked);
  EXPECT_EQ(
      locked.error(),
      (Failure{FailureKind::Unreadable,
               at("locked").string() + " cannot be opened: its system.reg cannot be read: Permission denied.", ""}));
}

TEST_F(PrefixCheckTest, WithoutDosdevicesDriveCIsDriveCAsWineTakesIt) {
  const fs::path root = copiedPrefix("copied");
  WineMachine machine{WinePrefix(root)};
  EXPECT_EQ(machine.hostPath("C:\\windows"), root / "drive_c/windows");
  // The program starts on it: its folders are made in drive_c.
  const Workspace workspace;
  auto started = runStartup(machine, workspace);
  ASSERT_TRUE(started.has_value()) << started.error();
  EXPECT_TRUE(fs::is_directory(root / "drive_c/Program Files/Tarvesk's Fairwaydex/work"));
  EXPECT_TRUE(fs::is_directory(root / "drive_c/Tarvesk PGA List"));
  EXPECT_FALSE(fs::exists(root / "dosdevices"));  // nothing made up in Wine's place
  // Any other drive still needs its link.
  EXPECT_EQ(machine.hostPath("D:\\x"), std::nullopt);
}

TEST_F(PrefixCheckTest, TheSearchNeverReadsPastTheRegistryLimitAndNamesWhatItPassedOver) {
  const fs::path home = at("home");
  // ~/.wine: the game's key only past the limit, in a file that takes no room. Read to its
  // end, it would count as a prefix with the game.
  const fs::path wine = fixture::launcherPrefixFolder(home, Launcher::Wine, "");
  fixture::PrefixBuilder(wine).write();
  writeSparse(wine / "system.reg", kHiveStart, kRegistryFileLimit + (1 << 20), kGameKeyLine);
  // A bottle whose system.reg is a pipe, one with the game, and a folder that is no prefix.
  const fs::path piped = fixture::launcherPrefixFolder(home, Launcher::Bottles, "Piped");
  fixture::PrefixBuilder(piped).write();
  std::optional<fs::path> pipe;
  ASSERT_TRUE(test::makeNonFile(test::NonFile::Pipe, piped / "system.reg", pipe));
  const fs::path golf = fixture::launcherPrefixFolder(home, Launcher::Bottles, "Golf");
  fixture::buildCollectionPrefix(golf, "G", 2, 1);
  fs::create_directories(fixture::launcherPrefixFolder(home, Launcher::Bottles, "Notes"));

  GamePrefixScan scan;
  EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { scan = scanForGamePrefixes(home); }));
  ASSERT_EQ(scan.found.size(), 1u);
  EXPECT_EQ(scan.found.front().root, golf);
  ASSERT_EQ(scan.passedOver.size(), 2u);
  EXPECT_EQ(scan.passedOver[0].candidate.root, wine);
  EXPECT_EQ(scan.passedOver[0].reason, wine.string() + " cannot be opened: its system.reg holds " +
                                           std::to_string(kRegistryFileLimit + (1 << 20)) +
                                           " bytes; this utility reads no more than 134217728 bytes (128 MB) of it.");
  EXPECT_EQ(scan.passedOver[1].candidate.root, piped);
  EXPECT_EQ(scan.passedOver[1].reason, piped.string() + " cannot be opened: its system.reg is not a regular file.");
  // The search that only lists what it found says the same.
  const auto found = findGamePrefixes(home);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().root, golf);

  // Asked about the one prefix, the answer is a refusal that names the size and the limit.
  const auto asked = prefixHasGame(wine);
  ASSERT_FALSE(asked.has_value());
  EXPECT_NE(asked.error().message.find("134217728 bytes (128 MB)"), std::string::npos) << asked.error();
}

}  // namespace
}  // namespace fwx
