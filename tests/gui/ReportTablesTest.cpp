// POSIX only (drive D of the test prefix, which a Wine prefix's link gives).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "session/ColourAndNameFiles.h"

namespace fwx {
namespace {

using test::part;

// Library Check and Who Lacks What side by side: their tables look alike.
class ReportTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::buildDemoPrefix(gui.prefixRoot(), "Wex");
    ASSERT_TRUE(gui.start());
    auto& main = gui.windows().mainWindow();
    part<QAction>(main, "libraryCheckAction")->trigger();
    check = gui.windows().libraryCheckWindow();
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !check->isChecking(); }, 10000));

    // amy has Zulu, which Bob lacks; both have Amber Ridge.
    auto texts = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"Zulu\r\nAmber Ridge\r\n", "Amber Ridge\r\n"});
    std::vector<LineViews> lists;
    for (const auto& text : *texts) lists.push_back(splitLineViews(text));
    LacksTable table = lacksTableOf(lists);
    lacks = std::make_unique<WhoLacksWhatWindow>(gui.session(), WhoLacksWhat{{"amy", "Bob"}, texts, std::move(table)});
    lacks->show();
    lacks->load(kDefaultTextColour);
  }

  void TearDown() override { QToolTip::hideText(); }

  QTableView* checkTable(const char* name) { return part<QTableView>(*check, name); }
  QTableView* lacksTable() { return part<QTableView>(*lacks, "lacksTable"); }

  // What the table's tooltip reads over a cell, as the mouse resting there asks for it.
  static QString tooltipOver(QTableView* table, int row, int column) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) << "an earlier tip stays";
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QHelpEvent event(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  test::GuiSession gui;
  LibraryCheckWindow* check = nullptr;
  std::unique_ptr<WhoLacksWhatWindow> lacks;
};

TEST_F(ReportTablesTest, RowsAreAlikeHighNumbersStandRightAndWhatIsLackedIsMarkedAlike) {
  QTableView* courses = checkTable("coursesTable");
  QTableView* libraries = checkTable("librariesTable");
  QTableView* lacked = lacksTable();
  ASSERT_EQ(lacked->model()->rowCount(), 1);
  ASSERT_GT(courses->model()->rowCount(), 0);
  ASSERT_GT(libraries->model()->rowCount(), 0);

  // One row height, from the font; no row numbers.
  const int height = lacked->verticalHeader()->defaultSectionSize();
  EXPECT_EQ(height, lacked->fontMetrics().height() + 6);
  for (QTableView* table : {courses, libraries, lacked}) {
    EXPECT_EQ(table->rowHeight(0), height) << table->objectName().toStdString();
    EXPECT_FALSE(table->verticalHeader()->isVisible());
  }

  // Numbers on the right: the counts of both windows.
  const auto alignment = [](QTableView* table, int column) {
    return Qt::Alignment(table->model()->index(0, column).data(Qt::TextAlignmentRole).toInt());
  };
  EXPECT_TRUE(alignment(courses, CheckedCoursesModel::CountColumn) & Qt::AlignRight);
  EXPECT_TRUE(alignment(libraries, MissingLibrariesModel::CoursesColumn) & Qt::AlignRight);
  EXPECT_TRUE(alignment(lacked, 3) & Qt::AlignRight) << "Players lacking";
  EXPECT_FALSE(alignment(lacked, 0) & Qt::AlignRight) << "names stay on the left";

  // LACKS and a missing library: one mark, both colours set (readable on any palette), bold.
  // amy has Zulu (no mark), Bob lacks it.
  const QModelIndex lacksCell = lacked->model()->index(0, 2);
  ASSERT_EQ(lacksCell.data().toString(), QStringLiteral("LACKS"));
  const QModelIndex hasCell = lacked->model()->index(0, 1);
  ASSERT_EQ(hasCell.data().toString(), QStringLiteral("has"));
  for (const QModelIndex& missing : {courses->model()->index(0, CheckedCoursesModel::MissingColumn),
                                     libraries->model()->index(0, MissingLibrariesModel::LibraryColumn)}) {
    SCOPED_TRACE(missing.data().toString().toStdString());
    for (const int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole), int(Qt::FontRole)}) {
      EXPECT_TRUE(missing.data(role).isValid()) << role;
      EXPECT_EQ(missing.data(role), lacksCell.data(role)) << role;
      EXPECT_FALSE(hasCell.data(role).isValid()) << role;
    }
    EXPECT_TRUE(missing.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_NE(missing.data(Qt::BackgroundRole).value<QColor>(), missing.data(Qt::ForegroundRole).value<QColor>());
  }
  EXPECT_FALSE(courses->model()->index(0, CheckedCoursesModel::CourseColumn).data(Qt::BackgroundRole).isValid());
}

TEST_F(ReportTablesTest, ACutOffCellShowsItsWholeTextOnHover) {
  QTableView* libraries = checkTable("librariesTable");
  QHeaderView* columns = libraries->horizontalHeader();
  columns->setStretchLastSection(false);
  columns->resizeSection(MissingLibrariesModel::HintColumn, 80);
  const QString hint = libraries->model()->index(0, MissingLibrariesModel::HintColumn).data().toString();
  ASSERT_TRUE(hint.startsWith(QStringLiteral("the game will not find it"))) << hint.toStdString();

  // A cell that shows all of its text has no tip; one cut off shows the whole text.
  EXPECT_EQ(tooltipOver(libraries, 0, MissingLibrariesModel::CoursesColumn), QString());
  EXPECT_EQ(tooltipOver(libraries, 0, MissingLibrariesModel::HintColumn), hint);

  // Who Lacks What alike: a narrowed course column shows the whole name.
  QTableView* lacked = lacksTable();
  lacked->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
  lacked->horizontalHeader()->resizeSection(0, 8);
  EXPECT_EQ(tooltipOver(lacked, 0, 0), QStringLiteral("Zulu"));

  // Over a cell that fits, the course table keeps its own tip.
  QTableView* courses = checkTable("coursesTable");
  EXPECT_EQ(tooltipOver(courses, 0, CheckedCoursesModel::CountColumn),
            QStringLiteral("Double click on a course to see its library files."));
}

}  // namespace
}  // namespace fwx
