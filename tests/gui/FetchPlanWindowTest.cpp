/*
 * Checks the library check window's fetch plan against a prefix whose courses lack libraries in
 * overlapping sets. The fixture builds the prefix, starts the program, runs the library check and
 * waits for it to finish with no message shown. Each test then reads the plan's step list, its
 * messages or its CSV output. kPlan is the expected list: each step names a library, then how many
 * courses it adds and the running total of playable courses.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FileContent.h"
#include "widgets/ListBox.h"

namespace fwx {
namespace {

using test::part;
namespace fs = std::filesystem;

// Builds a fixture course whose library region lists `needs` by name, so the check reads exactly
// those libraries as required.
fixture::Course course(std::string name, std::string file, std::vector<std::string> needs) {
  fixture::Course made;
  made.name = std::move(name);
  made.filename = std::move(file);
  made.region = fixture::libraryRegion(needs);
  return made;
}

// Three courses lack both Harbour Boats and Cliffs: Harbour Boats, which more courses need,
// makes none playable by itself. Stubby's file stops after its first library, so fetching
// Seabirds promises nothing.
void buildHarbourPrefix(const fs::path& root) {
  // Only Oak Trees is installed, so every other named library counts as missing.
  fixture::PrefixBuilder builder(root);
  fixture::Library oaks;
  oaks.name = "Oak Trees";
  oaks.filename = R"(C:\Golf\Libs\oak.clb)";
  builder.addLibrary(oaks);
  for (const char* harbour : {"Harbour 1", "Harbour 2", "Harbour 3"}) {
    builder.addCourse(course(harbour, std::string(R"(C:\Golf\Courses\)") + harbour + ".crs",
                             {"Harbour Boats", "Oak Trees", "Cliffs"}));
  }
  builder.addCourse(course("Cliff Top", R"(C:\Golf\Courses\clifftop.crs)", {"Cliffs"}));
  builder.addCourse(course("Beacon Point", R"(C:\Golf\Courses\beacon.crs)", {"lighthouse props", "Oak Trees"}));
  builder.addCourse(course("All There", R"(C:\Golf\Courses\there.crs)", {"Oak Trees"}));
  fixture::Course stubby = course("Stubby", R"(C:\Golf\Courses\stubby.crs)", {"Seabirds", "Harbour Boats"});
  // Cuts the file off a few bytes past where its library region starts, so the check reads only
  // part of Stubby's needs.
  stubby.fileSize = fixture::kLibraryRegionOffset + 9;
  builder.addCourse(stubby);
  builder.setIdentity("Wex");
  builder.write();
}

// Totals add up step by step: Cliff Top needs only Cliffs (1); with Cliffs fetched, the three
// Harbour courses need only Harbour Boats, since Oak Trees is installed (1+3=4); Beacon Point then
// needs only lighthouse props (4+1=5).
const QStringList kPlan = {
    QStringLiteral("1. Cliffs: 1 course playable"),
    QStringLiteral("2. Harbour Boats: +3, 4 in all"),
    QStringLiteral("3. lighthouse props: +1, 5 in all"),
};

class FetchPlanWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildHarbourPrefix(gui.prefixRoot());
    ASSERT_TRUE(gui.start());
    part<QAction>(gui.windows().mainWindow(), "libraryCheckAction")->trigger();
    window = gui.windows().libraryCheckWindow();
    ASSERT_NE(window, nullptr);
    // The check runs while the test waits; the 10 s is a deadline for it to finish, not a pause.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isChecking(); }, 10000));
    // Any message here means the check or the start told the player something, which would also
    // spoil the message counts the tests rely on.
    ASSERT_EQ(gui.messages.texts(), std::vector<std::string>{});
  }
  ListBox* steps() { return part<ListBox>(*window, "planSteps"); }

  test::GuiSession gui;
  LibraryCheckWindow* window = nullptr;
};

TEST_F(FetchPlanWindowTest, ThePlanStandsBesideTheMissingLibrariesAndTheTablesStay) {
  auto* frame = part<QGroupBox>(*window, "planFrame");
  EXPECT_EQ(frame->title(), QStringLiteral("Fetch plan"));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(test::items(steps()), kPlan);

  // Today's tables as before: the most needed library first, though it makes none playable alone.
  auto* libraries = part<QTableView>(*window, "librariesTable");
  // Four missing libraries: Cliffs, Harbour Boats, lighthouse props and Seabirds. The six courses
  // are those lacking any of them; only All There has all it needs.
  ASSERT_EQ(libraries->model()->rowCount(), 4);
  EXPECT_EQ(libraries->model()->index(0, 0).data().toString(), QStringLiteral("Cliffs"));
  EXPECT_EQ(libraries->model()->index(1, 0).data().toString(), QStringLiteral("Harbour Boats"));
  EXPECT_EQ(part<QTableView>(*window, "coursesTable")->model()->rowCount(), 6);

  // Beside the missing libraries: to their right, at the same height.
  const QRect plan = frame->geometry();
  const QRect missing = part<QGroupBox>(*window, "librariesFrame")->geometry();
  // Left edge at or past the libraries frame's right edge means the two frames do not overlap.
  EXPECT_GE(plan.left(), missing.right()) << "plan " << plan.left() << ", libraries end " << missing.right();
  EXPECT_EQ(plan.top(), missing.top());
  EXPECT_GT(plan.width(), 150);
}

TEST_F(FetchPlanWindowTest, DoubleClickOrEnterOnAStepTellsTheCoursesItMakesPlayable) {
  // Step 2's message names the steps before it, because its three courses also need Cliffs from
  // step 1.
  test::doubleClick(steps(), QStringLiteral("2. "));
  EXPECT_EQ(gui.messages.texts(),
            std::vector<std::string>{"With the libraries of the steps before it, Harbour Boats makes 3 more courses "
                                     "playable:\r\nHarbour 1\r\nHarbour 2\r\nHarbour 3"});
  EXPECT_TRUE(window->isVisible());

  gui.messages.clear();
  steps()->setCurrentRow(0);
  steps()->setFocus(Qt::OtherFocusReason);
  // With a row current and the list focused, Return goes to the list and acts as the row's
  // double-click.
  QTest::keyClick(steps(), Qt::Key_Return);
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Fetching Cliffs makes 1 course playable:\r\nCliff Top"});
  EXPECT_TRUE(window->isVisible()) << "Enter on a step is its double-click, not Close";

  // Nothing selected: Enter is the window's (Close), no step is told.
  gui.messages.clear();
  steps()->clearSelection();
  QTest::keyClick(steps(), Qt::Key_Return);
  // With no selected row the list ignores Return, so the window's default button handles it.
  EXPECT_TRUE(gui.messages.shown.empty());
}

TEST_F(FetchPlanWindowTest, SavesThePlanAsCsv) {
  // The fake chooser answers with a path beside the prefix, inside the session's temporary folder,
  // so the file goes with it.
  const fs::path answer = gui.prefixRoot().parent_path() / "plan.csv";
  QString title;
  QString suggested;
  window->setSaveFileChooser([&](QWidget*, const QString& asked, const QString& suggestion) {
    title = asked;
    suggested = suggestion;
    return QString::fromStdString(answer.string());
  });
  auto* save = part<QPushButton>(*window, "savePlanButton");
  EXPECT_EQ(save->text(), QStringLiteral("Save..."));
  ASSERT_TRUE(save->isEnabled());
  test::click(save);
  EXPECT_EQ(title, QStringLiteral("Save the fetch plan"));
  EXPECT_EQ(suggested, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(QStringLiteral("Fetch plan.csv")));
  // Rows end in CRLF; the Harbour step's course names contain commas, so that field is quoted. The
  // third column is the running total, matching kPlan.
  EXPECT_EQ(test::fileContent(answer),
            "Step,Library,Courses Playable After It,Courses It Completes\r\n"
            "1,Cliffs,1,Cliff Top\r\n"
            "2,Harbour Boats,4,\"Harbour 1, Harbour 2, Harbour 3\"\r\n"
            "3,lighthouse props,5,Beacon Point\r\n");
  EXPECT_EQ(part<QLabel>(*window, "savedNote")->text(),
            QStringLiteral("Saved the fetch plan to ") + QString::fromStdString(answer.string()));
  // A successful save is reported only by the note label, never by a message box.
  EXPECT_TRUE(gui.messages.shown.empty());
}

}  // namespace
}  // namespace fwx
