// POSIX only (names that differ in letter case alone, which a Windows folder cannot hold).
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "courses/ui/CourseWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"

// Work files left in the work folder in other letter cases (a prefix copied from Windows, an
// earlier version) are replaced, never read in place of the new ones, and never kept beside them.
namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using test::click;
using test::doubleClick;
using test::items;
using test::settle;

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(WorkFileSpellings, LeftoversInOtherCasesThroughStartUpResetAndACourseWindow) {
  const struct {
    const char* what;
    std::vector<std::string> leftovers;
    const char* configName;  // the configuration file as start-up finds or makes it
  } cases[] = {
      {"course export as the Windows copy spells it", {"C.crs.reg"}, "config.csv"},
      {"course export in capitals", {"C.CRS.REG"}, "config.csv"},
      {"library list", {"l.list.csv"}, "config.csv"},
      {"libraries export", {"LIBLIST.TXT"}, "config.csv"},
      {"course names", {"crs.working.csv"}, "config.csv"},
      {"courses export", {"c.CRS.txt"}, "config.csv"},
      {"temporary files", {"LMOD.TXT", "crs.TEMP.txt"}, "config.csv"},
      {"two spellings at once", {"C.crs.reg", "c.CRS.REG", "L.List.csv", "l.list.CSV", "C.CRS.TXT"}, "config.csv"},
      {"configuration file", {"CONFIG.CSV"}, "CONFIG.CSV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::GuiSession gui;
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Library oak;
    oak.name = "Oak Trees";
    oak.filename = R"(C:\Golf\Libs\oak.clb)";
    builder.addLibrary(oak);
    fixture::Course dune;
    dune.name = "Dune Links";
    dune.filename = R"(C:\Golf\Courses\dune.crs)";
    dune.region = fixture::libraryRegion({"Oak Trees", "Cacti"});
    builder.addCourse(dune);
    builder.setIdentity("Bob");
    builder.write();
    const fs::path work = gui.prefixRoot() / "drive_c" / "Program Files" / "Tarvesk's Fairwaydex" / "work";
    fs::create_directories(work);
    for (const auto& leftover : c.leftovers) {
      // Stale text in each: a course that is not installed, a library that is not either.
      std::ofstream(work / leftover, std::ios::binary)
          << (leftover == "CONFIG.CSV" ? "12\r\n" : "\"Name\"=\"Stale Course\"\r\nStale Lib\r\n");
    }

    ASSERT_TRUE(gui.start());
    MainWindow& main = gui.windows().mainWindow();
    ASSERT_TRUE(main.isVisible());
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run == 0 ? "start-up" : "RESET");
      if (run == 1) click(part<QPushButton>(main, "resetButton"));
      EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
      EXPECT_EQ(items(part<QListWidget>(main, "installedCourses")), QStringList{QStringLiteral("Dune Links")});
      EXPECT_EQ(items(part<QListWidget>(main, "installedLibraries")), QStringList{QStringLiteral("Oak Trees")});
    }

    doubleClick(part<QListWidget>(main, "installedCourses"), QStringLiteral("Dune Links"));
    CourseWindow* course = gui.windows().courseWindow();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(part<QLabel>(*course, "courseName")->text(), QStringLiteral("Dune Links"));
    EXPECT_EQ(part<QLabel>(*course, "courseFilePath")->text(), QStringLiteral(R"(C:\Golf\Courses\dune.crs)"));
    EXPECT_FALSE(part<QLabel>(*course, "courseFileDate")->text().isEmpty());
    const QStringList entries = items(part<QListWidget>(*course, "requiredLibraries"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], QStringLiteral("Cacti   (--> MISSING <--)"));
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("Oak Trees - "))) << entries[1].toStdString();
    EXPECT_EQ(part<QLabel>(*course, "missingCount")->text(), QStringLiteral(" 1 Missing Libraries"));
    click(part<QPushButton>(*course, "okButton"));
    settle();

    EXPECT_EQ(namesIn(work),
              (std::set<std::string>{"C.Crs.reg", "C.crs.txt", "Crs.working.csv", "L.List.csv", c.configName}));
  }
}

// The own list keeps the player's spelling: a list of his name in another letter case (the same
// file on Windows) is written over as <Name>.Course.List.csv, so Lists Stored shows his name
// as he spells it. Other players' lists stay as they are.
TEST(WorkFileSpellings, TheOwnListTakesThePlayersSpellingOverAnyOther) {
  const struct {
    const char* what;
    std::vector<std::string> leftovers;
  } cases[] = {
      {"all small letters", {"bob.course.list.csv"}},
      {"all capitals", {"BOB.COURSE.LIST.CSV"}},
      {"the name alone in another case", {"bob.Course.List.csv"}},
      {"two spellings at once", {"bob.course.list.csv", "BOB.Course.List.CSV"}},
      {"beside the right spelling", {"Bob.Course.List.csv", "bob.course.list.csv"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::GuiSession gui;
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Course dune;
    dune.name = "Dune Links";
    dune.filename = R"(C:\Golf\Courses\dune.crs)";
    builder.addCourse(dune);
    builder.setIdentity("Bob");
    builder.addListFolderFile("carl.course.list.csv", "Carl's Course\r\n");
    for (const auto& leftover : c.leftovers) builder.addListFolderFile(leftover, "Stale Course\r\n");
    builder.write();
    const fs::path lists = gui.prefixRoot() / "drive_c" / "Tarvesk PGA List";

    ASSERT_TRUE(gui.start());
    MainWindow& main = gui.windows().mainWindow();
    ASSERT_TRUE(main.isVisible());
    for (int run = 0; run < 2; ++run) {
      SCOPED_TRACE(run == 0 ? "start-up" : "RESET");
      if (run == 1) click(part<QPushButton>(main, "resetButton"));
      EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
      EXPECT_EQ(namesIn(lists), (std::set<std::string>{"Bob.Course.List.csv", "carl.course.list.csv"}));
      std::ifstream own(lists / "Bob.Course.List.csv", std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(own), {}), "Dune Links\r\n");
      QStringList players;
      for (const QString& entry : items(part<QListWidget>(main, "storedLists"))) {
        players << entry.section(QStringLiteral("  "), 0, 0);
      }
      EXPECT_EQ(players, (QStringList{QStringLiteral("Bob"), QStringLiteral("carl")}));
    }
  }
}

}  // namespace
}  // namespace fwx
