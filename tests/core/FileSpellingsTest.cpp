// POSIX only (names that differ in letter case alone, which a Windows folder cannot hold).
#include "platform/files/FileSpellings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "fixture/PrefixBuilder.h"
#include "platform/WineMachine.h"
#include "platform/registry/KeyExportFile.h"
#include "support/TempFolder.h"

// A file the utility writes takes its own spelling; no other spelling of its name stays.
namespace fwx {
namespace {
namespace fs = std::filesystem;

class FileSpellingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder(root()).write();
    fs::create_directories(work());
  }
  fs::path root() const { return folder_.path() / "prefix"; }
  // The folder as a copy from Windows may spell it; the Windows paths below spell it "Work".
  fs::path work() const { return root() / "drive_c" / "WORK"; }
  void leave(const std::string& name) { std::ofstream(work() / name) << "stale\r\n"; }
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(work())) out.insert(entry.path().filename().string());
    return out;
  }

  test::TempFolder folder_;
  WineMachine machine{WinePrefix(root())};
};

TEST_F(FileSpellingsTest, AWriteTakesItsOwnSpellingAndRemovesTheOthers) {
  leave("l.list.csv");
  leave("L.LIST.CSV");
  leave("Other.csv");
  leave("Caf\xC3\xA9.TXT");
  auto written = replaceTextFile(machine, "C:\\Work\\L.List.csv", {"Oak Trees"}, Durability::WorkFile);
  ASSERT_TRUE(written) << written.error();
  EXPECT_TRUE(fs::equivalent(*written, work() / "L.List.csv"));
  EXPECT_EQ(written->filename(), "L.List.csv");
  EXPECT_EQ(names(), (std::set<std::string>{"L.List.csv", "Other.csv", "Caf\xC3\xA9.TXT"}));
  std::ifstream in(*written, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Oak Trees\r\n");

  // A name beyond ASCII (Windows-1252 in the path) matches its other case too.
  ASSERT_TRUE(replaceTextFile(machine, "C:\\Work\\caf\xe9.txt", {"x"}));
  EXPECT_EQ(names(), (std::set<std::string>{"L.List.csv", "Other.csv", "caf\xC3\xA9.txt"}));
}

TEST_F(FileSpellingsTest, ARemovalTakesEverySpelling) {
  leave("Crs.temp.txt");
  leave("crs.TEMP.txt");
  leave("Crs.working.csv");
  ASSERT_TRUE(removeFileInAnySpelling(machine, "C:\\Work\\CRS.Temp.TXT"));
  EXPECT_EQ(names(), (std::set<std::string>{"Crs.working.csv"}));
  EXPECT_TRUE(removeFileInAnySpelling(machine, "C:\\Work\\nothing.txt")) << "nothing to remove is no fault";
}

TEST_F(FileSpellingsTest, ARegistryExportTakesTheNameItIsAskedFor) {
  leave("C.CRS.REG");
  leave("c.crs.reg");
  auto exported = exportRegistryKey(machine, "HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses",
                                    "C:\\Work\\C.Crs.reg");
  ASSERT_TRUE(exported) << exported.error();
  EXPECT_EQ(names(), (std::set<std::string>{"C.Crs.reg"}));
}

}  // namespace
}  // namespace fwx
