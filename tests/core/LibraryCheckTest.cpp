// POSIX only (drive D of the test prefixes, which a Wine prefix's link gives).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "courses/CourseRequirements.h"
#include "courses/LibraryCheck.h"
#include "courses/LibraryNameLikeness.h"
#include "fixture/PrefixBuilder.h"
#include "inventory/Inventory.h"
#include "platform/WineMachine.h"
#include "startup/Startup.h"
#include "support/GameTextForTest.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using fixture::Course;
using fixture::Library;
using fixture::libraryRegion;

// Builds a fixture library record. With createFile false, as for "Gone Lib", the builder is told
// to register the library and its filename but leave the file itself out.
Library library(std::string name, std::optional<std::string> file, bool createFile = true) {
  Library made;
  made.name = std::move(name);
  made.filename = std::move(file);
  made.createFile = createFile;
  return made;
}

// The region is made by libraryRegion from the names in the order given, with repeats kept. The
// odd-cases test depends on Rock "n" Roll's two "Cacti" entries both reaching its file, giving a
// missing count of 3.
Course course(std::string name, std::optional<std::string> file, std::vector<std::string> needs) {
  Course made;
  made.name = std::move(name);
  made.filename = std::move(file);
  made.region = libraryRegion(needs);
  return made;
}

// Every case the course window has a rule or a sound behaviour for, one course each.
void buildOddCasesPrefix(const fs::path& root) {
  // Drive D is mapped to the folder drive_d, so "Far Drive" is reached through a second drive
  // letter.
  fixture::PrefixBuilder builder(root);
  builder.addDrive('d', "drive_d");
  builder.addLibrary(library("Oak Trees", R"(C:\Golf\Libs\oak.clb)"));
  builder.addLibrary(library("No File Lib", std::nullopt));
  builder.addLibrary(library("Far Drive", R"(D:\Libs\far.clb)"));
  builder.addLibrary(library("Monterey", R"(C:\Golf\Libs\monterey.clb)"));
  builder.addLibrary(library("Gone Lib", R"(C:\Golf\Libs\gone.clb)", false));
  builder.addLibrary(library("walls & fences", R"(C:\Golf\Libs\walls.clb)"));
  // Dune Links mixes several kinds of name: installed ones, a library with no file, "Cacti" (which
  // nothing installs), a lowercase "buildings", "Whisperwood Golf", a library on drive D and
  // "walls & fences". The later removal test expects Cacti to be its only missing library.
  builder.addCourse(course("Dune Links", R"(C:\Golf\Courses\dune.crs)",
                           {"Oak Trees", "No File Lib", "Cacti", "buildings", "Monterey", "Whisperwood Golf",
                            "Far Drive", "walls & fences"}));
  // "Buildings" and "oak-trees" differ from names the prefix accepts only by case or punctuation.
  // The hint checks below depend on this.
  builder.addCourse(course("Cedar Hollow", R"(C:\Golf\Courses\cedar.crs)", {"Buildings", "Oak Trees", "oak-trees"}));
  // The raw string puts double quotes into the course name. The tests then look the course up as
  // "Rock n Roll", so the name in the report no longer holds the quotes.
  builder.addCourse(course(R"(Rock "n" Roll)", R"(C:\Golf\Courses\rock.crs)", {"Gone Lib", "Cacti", "Cacti"}));
  builder.addCourse(course("All There", R"(C:\Golf\Courses\there.crs)", {"Oak Trees", "Monterey"}));
  // Vanished is registered with a path, but its file is never written, so the check has to report
  // FileMissing for it.
  Course missingFile = course("Vanished", R"(C:\Golf\Courses\vanished.crs)", {"Oak Trees"});
  missingFile.createFile = false;
  builder.addCourse(missingFile);
  // Setting fileSize to 812 cuts Stubby's file short. The check reports FileShort, yet it still
  // reads Cacti from the file, and Oak Trees is installed, so Cacti is its only missing library.
  Course shortFile = course("Stubby", R"(C:\Golf\Courses\stubby.crs)", {"Cacti", "Oak Trees"});
  shortFile.fileSize = 812;
  builder.addCourse(shortFile);
  // A course with no filename at all is expected to come back with NoFileNamed.
  builder.addCourse(course("No File Course", std::nullopt, {}));
  Course emptyName = course("Gap", R"(C:\Golf\Courses\gap.crs)", {});
  // The explicit length of 19 keeps the embedded NULs: 9 bytes for "Oak Trees", 2 NULs, 5 bytes
  // for "Cacti" and 3 NULs. A string built from the literal alone would end at the first NUL. The
  // test expects an empty name followed by Cacti as missing.
  emptyName.region = std::string("Oak Trees\0\0Cacti\0\0\0", 19);
  builder.addCourse(emptyName);
  builder.write();
}

// "Wex" is the same string the tests later pass to runInventory.
void buildDemo(const fs::path& root) { fixture::buildDemoPrefix(root, "Wex"); }
// These wrappers give the prefix builders the single-path signature that PrefixCase::build needs.
void buildSmallBench(const fs::path& root) { fixture::buildBenchPrefix(root, 300, 80, 0); }

// PrintTo makes gtest print the prefix's name instead of the raw bytes of the struct. The name
// also becomes the instance suffix through the lambda in INSTANTIATE_TEST_SUITE_P.
struct PrefixCase {
  const char* name;
  std::function<void(const fs::path&)> build;
  friend void PrintTo(const PrefixCase& prefix, std::ostream* out) { *out << prefix.name; }
};

class SameAsCourseWindow : public ::testing::TestWithParam<PrefixCase> {};

// For every installed course the check lists exactly what the course window lists as missing,
// with the same count and the same trouble with its file; a course it leaves out has none.
TEST_P(SameAsCourseWindow, ForEveryCourseOfThePrefix) {
  test::TempFolder folder;
  // The prefix is written under the temp folder before the WineMachine is made on that path.
  GetParam().build(folder.path() / "prefix");
  WineMachine machine{WinePrefix(folder.path() / "prefix")};
  const Workspace workspace;
  // Startup must succeed before the inventory or the check can run. The ASSERT stops the test here
  // if it fails.
  ASSERT_TRUE(runStartup(machine, workspace));
  const Inventory inventory = runInventory(machine, workspace, "Wex");
  // Without at least one course, every comparison below would pass without testing anything.
  ASSERT_FALSE(inventory.courses.empty());

  LibraryCheckProgress progress;
  // The check works only on the exported input values, not on the machine. This is the same split
  // that the threaded cancel test relies on.
  const LibraryCheckReport report =
      runLibraryCheck(exportAndReadLibraryCheckInput(machine, workspace, inventory.libraries), progress);
  EXPECT_TRUE(report.messages.empty());
  EXPECT_FALSE(report.cancelled);

  std::size_t checked = 0;
  std::size_t needing = 0;
  std::vector<CheckedCourse> expected;
  std::vector<std::string> seen;
  for (const auto& name : inventory.courses) {
    // A course name can appear more than once in the inventory. Skipping repeats loads and counts
    // each course once, which is the count coursesChecked must equal.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    // loadCourseRequirements is the course window's own loading path, so it is the reference the
    // check is compared against.
    const CourseRequirements window = loadCourseRequirements(machine, workspace, name, inventory.libraries);
    ++checked;
    if (window.missingCount > 0) ++needing;
    // The course window's missing entries, read back from its list.
    std::size_t missingEntries = 0;
    for (const auto& entry : window.entries) {
      // This is the marker that missingEntry appends. An empty library name yields the marker
      // alone, which still matches ends_with.
      if (entry.ends_with("   (--> MISSING <--)")) ++missingEntries;
    }
    EXPECT_EQ(missingEntries, window.missingCount) << name;
    // Only courses that isListed accepts are expected, and in inventory order, because the
    // report's list must match element by element.
    if (isListed(window)) expected.push_back(checkedCourse(window));
  }
  EXPECT_EQ(report.coursesChecked, checked);
  EXPECT_EQ(report.coursesNeedingLibraries, needing);
  EXPECT_EQ(progress.coursesDone, checked);
  EXPECT_EQ(report.listedCourses, expected);
  EXPECT_FALSE(report.listedCourses.empty());
}

INSTANTIATE_TEST_SUITE_P(Prefixes, SameAsCourseWindow,
                         ::testing::Values(PrefixCase{"Demo", buildDemo}, PrefixCase{"OddCases", buildOddCasesPrefix},
                                           PrefixCase{"SmallBench", buildSmallBench}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Members are initialized in declaration order, so folder exists before machine takes its path.
// The prefix contents are written only in SetUp.
class LibraryCheckOnOddCases : public ::testing::Test {
 protected:
  void SetUp() override {
    buildOddCasesPrefix(folder.path() / "prefix");
    ASSERT_TRUE(runStartup(machine, workspace));
    inventory = runInventory(machine, workspace, "Wex");
  }
  // Searches linearly by the name's bytes and returns null for a course the report does not list.
  const CheckedCourse* listed(const LibraryCheckReport& report, const std::string& name) {
    for (const auto& course : report.listedCourses) {
      if (course.name.bytes == name) return &course;
    }
    return nullptr;
  }

  test::TempFolder folder;
  WineMachine machine{WinePrefix(folder.path() / "prefix")};
  Workspace workspace;
  Inventory inventory;
};

TEST_F(LibraryCheckOnOddCases, ListsWhatEachCourseLacksAndWhyAFileWasNotRead) {
  LibraryCheckProgress progress;
  const LibraryCheckReport report =
      runLibraryCheck(exportAndReadLibraryCheckInput(machine, workspace, inventory.libraries), progress);

  // The eight courses are Dune Links, Cedar Hollow, Rock n Roll, All There, Vanished, Stubby, No
  // File Course and Gap.
  EXPECT_EQ(report.coursesChecked, 8u);
  // Dune Links, Cedar Hollow, Rock n Roll, Stubby (its Cacti is read) and Gap.
  EXPECT_EQ(report.coursesNeedingLibraries, 5u);
  // Every library All There asks for is installed and its file is readable, so it is left out of
  // the list.
  EXPECT_EQ(listed(report, "All There"), nullptr);
  ASSERT_NE(listed(report, "Rock n Roll"), nullptr);
  // Repeats stay in a course's own list, which is why the count is 3 and not 2.
  EXPECT_EQ(listed(report, "Rock n Roll")->missingLibraries, gameTexts({"Gone Lib", "Cacti", "Cacti"}));
  EXPECT_EQ(listed(report, "Rock n Roll")->missingCount, 3u);
  ASSERT_NE(listed(report, "Vanished"), nullptr);
  // Vanished's only library, Oak Trees, is installed, so it is listed because of its file problem
  // alone.
  EXPECT_EQ(listed(report, "Vanished")->problem, CourseFileProblem::FileMissing);
  EXPECT_EQ(listed(report, "Stubby")->problem, CourseFileProblem::FileShort);
  EXPECT_EQ(listed(report, "Stubby")->missingLibraries, gameTexts({"Cacti"}));
  EXPECT_EQ(listed(report, "No File Course")->problem, CourseFileProblem::NoFileNamed);
  // Oak Trees is installed, so Gap lacks only the empty name that sits between the NULs, and
  // Cacti.
  EXPECT_EQ(listed(report, "Gap")->missingLibraries, gameTexts({"", "Cacti"}));

  // Cacti: Dune Links, Rock n Roll (once, though twice in its file), Stubby, Gap.
  ASSERT_GE(report.missingLibraries.size(), 2u);
  // Four courses make Cacti the most needed, so it comes first with rank 1. No installed name is
  // alike, so its installedAs list is empty.
  EXPECT_EQ(report.missingLibraries[0], (MissingLibrary{{"Cacti"}, 4, {}, 1}));
  // Cedar Hollow's "Buildings" is looked up here. Dune Links asks for "buildings" yet lacks only
  // Cacti, so the lowercase form is found while the capitalised one is not.
  const auto buildings = std::find_if(report.missingLibraries.begin(), report.missingLibraries.end(),
                                      [](const auto& missing) { return missing.name.bytes == "Buildings"; });
  ASSERT_NE(buildings, report.missingLibraries.end());
  EXPECT_EQ(buildings->installedAs, gameTexts({"buildings"}));
  // The hint quotes the alike installed name first and then the exact name the course asked for.
  EXPECT_EQ(installedAsHint(buildings->name, buildings->installedAs).bytes,
            "the game will not find it: it is installed as \"buildings\", but the game takes a library only by "
            "the exact name the course asks for, \"Buildings\". Install the library under that name (the version "
            "the course was made with), or ask the course's maker which one it needs.");
}

TEST_F(LibraryCheckOnOddCases, StopsAtTheNextCourseOnceCancelIsAsked) {
  LibraryCheckProgress progress;
  std::size_t reached = 0;
  // The seam: from the third course on, the check waits here until the test cancels.
  progress.beforeEachCourse = [&] {
    if (++reached < 3) return;
    // waitUntil returns false if cancel never comes. The failure is then recorded on the checking
    // thread and the check goes on.
    EXPECT_TRUE(test::waitUntil([&] { return progress.cancelRequested.load(); })) << "never cancelled";
  };
  LibraryCheckReport report;
  // Read here, where the machine lives; the checking thread gets the values only.
  const LibraryCheckInput input = exportAndReadLibraryCheckInput(machine, workspace, inventory.libraries);
  // report is written only by this thread and read only after join, so no lock is needed.
  std::thread checking([&] { report = runLibraryCheck(input, progress); });
  // The main thread waits until two courses are done. Only then can the total be read and cancel
  // be set while the hook is blocked.
  EXPECT_TRUE(test::waitUntil([&] { return progress.coursesDone >= 2; })) << "the check never reached its third course";
  EXPECT_EQ(progress.coursesTotal, 8u);
  // Setting cancel releases the blocked hook, and the check stops before checking the third
  // course.
  progress.cancelRequested = true;
  checking.join();

  EXPECT_TRUE(report.cancelled);
  // The third course's hook ran, but the course is not counted, so both counts stay at 2.
  EXPECT_EQ(report.coursesChecked, 2u);
  EXPECT_EQ(progress.coursesDone, 2u);
  // A cancelled run produces no library ranking at all.
  EXPECT_TRUE(report.missingLibraries.empty());
}

TEST_F(LibraryCheckOnOddCases, ListsACourseWhoseFileIsRemovedDuringTheCheck) {
  LibraryCheckProgress progress;
  // Courses are checked in the registry's order (by key name): Rock n Roll comes well after
  // the second course.
  const fs::path later = *machine.hostPath(R"(C:\Golf\Courses\rock.crs)");
  progress.beforeEachCourse = [&] {
    // coursesDone is 1 just before the second course. Deleting rock.crs then means the file is
    // already gone when the check reaches it.
    if (progress.coursesDone == 1) {
      ASSERT_TRUE(fs::remove(later));
    }
  };
  const LibraryCheckReport report =
      runLibraryCheck(exportAndReadLibraryCheckInput(machine, workspace, inventory.libraries), progress);

  EXPECT_FALSE(fs::exists(later));
  EXPECT_EQ(report.coursesChecked, 8u);
  ASSERT_NE(listed(report, "Rock n Roll"), nullptr);
  EXPECT_EQ(listed(report, "Rock n Roll")->problem, CourseFileProblem::FileMissing);
  // Nothing could be read from the deleted file, so the course is listed for its file problem with
  // no missing libraries.
  EXPECT_EQ(listed(report, "Rock n Roll")->missingCount, 0u);
  EXPECT_EQ(listed(report, "Dune Links")->missingLibraries, gameTexts({"Cacti"}));
  // The problem text combines the FileMissing wording with the reason recorded in problemReason.
  EXPECT_NE(courseFileProblemText(CourseFileProblem::FileMissing, listed(report, "Rock n Roll")->problemReason)
                .find("course file missing: "),
            std::string::npos);
}

// Builds a CheckedCourse whose missingCount equals the list's size, with repeats kept.
CheckedCourse lacking(std::string name, std::initializer_list<std::string> missing) {
  CheckedCourse checked;
  checked.name = {std::move(name)};
  checked.missingCount = missing.size();
  checked.missingLibraries = gameTexts(missing);
  return checked;
}

TEST(MissingLibraryRanking, MostNeededFirstThenByNameLetterCaseAside) {
  const std::vector<CheckedCourse> courses = {
      lacking("A", {"zebra", "Kelp", "kelp", "Kelp"}),
      lacking("B", {"Zebra", "kelp", "Apple"}),
      lacking("C", {"Kelp", "Zebra", "apple"}),
      lacking("D", {"Mango"}),
      lacking("E", {}),
  };
  // Counting per course gives Kelp 2 (A and C), kelp 2 (A and B), Zebra 2 (B and C), and 1 each
  // for Apple, apple, Mango and zebra. E lacks nothing and adds no entry. Ties sort by name with
  // case set aside, and "Kelp" comes before "kelp". "Ze bra" and "MANGO" are installed names used
  // for the alike lookup.
  const auto ranked = rankMissingLibraries(courses, {"Ze bra", "MANGO"});
  using Ranked = std::vector<std::pair<std::string, std::size_t>>;
  Ranked order;
  for (const auto& missing : ranked) order.emplace_back(missing.name.bytes, missing.courses);
  // A course counts once however often its file names the library.
  EXPECT_EQ(order,
            (Ranked{{"Kelp", 2}, {"kelp", 2}, {"Zebra", 2}, {"Apple", 1}, {"apple", 1}, {"Mango", 1}, {"zebra", 1}}));
  // Place 2 is "Zebra", and "Ze bra" is alike to it once blanks and case are dropped.
  EXPECT_EQ(ranked[2].installedAs, gameTexts({"Ze bra"}));
  EXPECT_EQ(ranked[5].installedAs, gameTexts({"MANGO"}));
  // Each record knows its place, so a view can sort by the count and still keep this order.
  for (std::size_t place = 0; place < ranked.size(); ++place) EXPECT_EQ(ranked[place].rank, place + 1);
}

TEST(MissingLibraryRanking, NothingMissingRanksNothing) {
  // Installed names alone create no entries; the ranking holds only libraries that some course
  // lacks.
  EXPECT_TRUE(rankMissingLibraries({lacking("A", {})}, {"x"}).empty());
}

struct HintCase {
  const char* missing;
  Lines installed;
  const char* installedAs;  // the alike names as the hint gives them; empty: no hint
};

TEST(InstalledAsHint, NamesAlikeButForCaseBlanksAndPunctuation) {
  const HintCase cases[] = {
      {"Buildings", {"buildings"}, "\"buildings\""},
      {"Oak Trees", {"oak trees", "OakTrees", "Oak-Trees!"}, "\"oak trees\" or \"OakTrees\" or \"Oak-Trees!\""},
      {"walls and fences", {"walls & fences"}, ""},  // "and" is letters, not punctuation
      {"stairs & walkways", {"Stairs And Walkways"}, ""},
      {"Heather_Rough.Pack", {"heather rough pack"}, "\"heather rough pack\""},
      {"Tree's (v2)", {"TREES V2"}, "\"TREES V2\""},
      {"Caf\xC9 Props", {"caf\xE9 props"}, "\"caf\xE9 props\""},  // accented capitals fold
      {"\x93Quoted\x94 \x96 Lib", {"quoted lib"}, "\"quoted lib\""},
      {"Tab\tLib\xA0X", {"tablibx"}, "\"tablibx\""},
      {"Trees2", {"Trees"}, ""},  // digits count
      {"Trees", {"Trees2", "Tres"}, ""},
      {"---", {"...", "!"}, ""},  // nothing left: alike to none
      {"", {" "}, ""},
      {"Lib", {"LIB", "LIB"}, "\"LIB\""},  // each installed name once
  };
  for (const auto& c : cases) {
    // The alike index is built once over the installed names. alikeTo then gives the installed
    // forms that match a missing name.
    const AlikeLibraries alike(c.installed);
    const std::string hint = installedAsHint({c.missing}, alike.alikeTo(c.missing)).bytes;
    // An empty expectation means installedAsHint must return an empty string for that name.
    if (*c.installedAs == '\0') {
      EXPECT_EQ(hint, "") << c.missing;
      continue;
    }
    // Several alike names appear quoted and joined by " or ", in the order they were installed.
    EXPECT_TRUE(hint.starts_with("the game will not find it: it is installed as " + std::string(c.installedAs) + ", "))
        << hint;
    EXPECT_NE(hint.find("the exact name the course asks for, \"" + std::string(c.missing) + "\""), std::string::npos)
        << hint;
  }
}

TEST(InstalledAsHint, LooseNamesDropBlanksAndPunctuationAndFoldCase) {
  // Blanks, the "&", the parentheses and the dot are dropped and the letters are lowered, which
  // leaves "wallsfences2v1".
  EXPECT_EQ(looseLibraryName("  Walls & Fences (2).v1 "), "wallsfences2v1");
  EXPECT_EQ(looseLibraryName("\x8A\x8C\x8E\x9F\xC0\xD7\xDE"), "\x9A\x9C\x9E\xFF\xE0\xD7\xFE");
}

// The singular is used only for a count of 1: "course" for checked, "needs" for needing, and
// "library is" for missing. A count of 0 stays plural.
TEST(LibraryCheckSummary, CountsWithTheirWords) {
  const struct {
    std::size_t needing, checked, missing;
    const char* text;
  } cases[] = {
      {12, 340, 7, "12 of 340 courses need libraries you don't have; 7 different libraries are missing"},
      {0, 340, 0, "0 of 340 courses need libraries you don't have; 0 different libraries are missing"},
      {1, 340, 1, "1 of 340 courses needs libraries you don't have; 1 different library is missing"},
      {1, 1, 3, "1 of 1 course needs libraries you don't have; 3 different libraries are missing"},
      {0, 0, 0, "0 of 0 courses need libraries you don't have; 0 different libraries are missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(libraryCheckSummary(c.needing, c.checked, c.missing), c.text);
}

}  // namespace
}  // namespace fwx
