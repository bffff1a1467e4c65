/*
 * Lays damaged forms of config.csv and ident.sig in a fake machine's work folder and checks what
 * the readers make of them. Each SpoiltFile is one form: bytes, no file at all, or a folder in the
 * file's place. `lay` clears the path and puts that form there; each test then reads through
 * `loadTextColour` or `readPlayerName` and checks both the value returned and that the file's size
 * is what was laid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/files/TextFile.h"
#include "session/ColourAndNameFiles.h"
#include "session/Workspace.h"
#include "support/FakeMachine.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

// What another program, a full disk or a copy gone wrong may leave in config.csv and
// ident.sig. Each is read as the windows read them when they load; nothing is changed.
struct SpoiltFile {
  const char* what;
  // With `folder` false, nullopt leaves nothing at the path, which is the missing-file case.
  std::optional<std::string> bytes;  // nothing: the file is missing
  bool folder = false;               // a folder of that name instead
};

// 50u << 20 is 52,428,800 bytes, so every case built from it is a file far longer than any real
// settings line.
std::string fiftyMegabytes(char fill) { return std::string(50u << 20, fill); }

class SpoiltSettings : public ::testing::Test {
 protected:
  // `folder` is declared before `machine`, so it exists when `machine` is built from its path; the
  // work folder is made here so `lay` only has to place one entry.
  SpoiltSettings() : machine(folder.path()) { fs::create_directories(*machine.hostPath(workspace.workFolder)); }
  fs::path host(const std::string& windowsPath) { return *machine.hostPath(windowsPath); }
  void lay(const fs::path& file, const SpoiltFile& spoilt) {
    std::error_code ec;
    // The error_code form keeps a missing path from throwing, and remove_all also clears a folder
    // left by the previous case.
    fs::remove_all(file, ec);
    if (spoilt.folder) fs::create_directories(file / "inside");
    if (spoilt.bytes) std::ofstream(file, std::ios::binary) << *spoilt.bytes;
  }

  test::TempFolder folder;
  test::FakeMachine machine;
  Workspace workspace;
};

TEST_F(SpoiltSettings, ConfigGivesColourSevenUnlessItsFirstLineHasOne) {
  const struct {
    SpoiltFile file;
    int colour;
  } cases[] = {
      {{"empty", ""}, 7},
      {{"binary", std::string("\x00\xff\x01\x0c 12", 7)}, 7},
      {{"one 50 MB line", " 12" + fiftyMegabytes('9')}, 7},
      {{"a line, then 50 MB", " 12 \r\n" + fiftyMegabytes('\r')}, 12},
      {{"50 MB of line ends", fiftyMegabytes('\n')}, 7},
      {{"a folder", std::nullopt, true}, 7},
  };
  const fs::path config = host(workspace.configFile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.what);
    lay(config, c.file);
    // A colour is taken only from the first line: " 12 \r\n" gives 12, while " 12" followed by 50
    // MB of nines is one line with no number, so 7.
    EXPECT_EQ(loadTextColour(machine, workspace), c.colour);
    if (c.file.bytes) {
      // Equal sizes show the reader neither rewrote nor cut short a file it could not use.
      EXPECT_EQ(fs::file_size(config), c.file.bytes->size()) << "left as it was";
    }
    if (c.file.folder) {
      EXPECT_TRUE(fs::exists(config / "inside"));
    }
  }
  fs::remove_all(config);
  EXPECT_EQ(loadTextColour(machine, workspace), 7);
  // Only a missing file is written back, holding the default line "7"; spoilt ones stay as they
  // were.
  EXPECT_EQ(*readTextLines(config), Lines{"7"}) << "a missing file comes back with its default line";
}

TEST_F(SpoiltSettings, IdentityCountsOnlyAValidFirstLine) {
  const struct {
    SpoiltFile file;
    std::optional<std::string> player;
  } cases[] = {
      {{"missing", std::nullopt}, std::nullopt},
      {{"empty", ""}, std::nullopt},
      {{"binary", std::string("Bo\0b\r\n", 6)}, std::nullopt},
      {{"one 50 MB line of letters", fiftyMegabytes('b')}, std::nullopt},
      {{"a name, then 50 MB", "Bob\r\n" + fiftyMegabytes('\0')}, "Bob"},
      {{"a name with LF, then 50 MB of line ends", "Bob\n" + fiftyMegabytes('\n')}, "Bob"},
      {{"a folder", std::nullopt, true}, std::nullopt},
  };
  const fs::path identity = host(workspace.identityFile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.what);
    lay(identity, c.file);
    // A first line holding a NUL byte, or one that never ends, yields no player.
    EXPECT_EQ(readPlayerName(machine, workspace), c.player);
    if (c.file.bytes) {
      EXPECT_EQ(fs::file_size(identity), c.file.bytes->size()) << "left as it was";
    }
  }
}

}  // namespace
}  // namespace fwx
