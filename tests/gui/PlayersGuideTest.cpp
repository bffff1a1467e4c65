// POSIX only (the demo prefix, whose drive D a Wine prefix's link gives).
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/AboutWindow.h"
#include "appearance/ui/GuideWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "prefixes/ui/PrefixChooser.h"
#include "startup/ui/NamePrompt.h"

// The player's guide stays true to the program: every button, menu entry and caption it names
// is on one of the program's windows, every picture it shows is built in, and F1 opens it.
namespace fwx {
namespace {

using test::click;
using test::part;
using test::settle;

constexpr int kWait = 20000;  // ms: a deadline for what comes a moment later, never a pause

QString guidePage() {
  QFile page(GuideWindow::start().toString().replace(QStringLiteral("qrc:"), QStringLiteral(":")));
  if (!page.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(page.readAll());
}

// The texts the guide marks as `<b class="KIND">...</b>`, as a reader sees them (entities read),
// each as the pattern of a whole caption: a part in italics stands for a name the window fills
// in ("Copy Message for <i>your friend</i>").
QList<QRegularExpression> marked(const QString& page, const QString& kind) {
  QList<QRegularExpression> names;
  const QRegularExpression mark(QStringLiteral("<b class=\"%1\">(.*?)</b>").arg(kind),
                                QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression filledIn(QStringLiteral("<i>.*?</i>"));
  for (const auto& match : mark.globalMatch(page)) {
    QStringList parts;
    for (const QString& part : match.captured(1).split(filledIn)) {
      parts << QRegularExpression::escape(QTextDocumentFragment::fromHtml(part).toPlainText().simplified());
    }
    const QRegularExpression name(QStringLiteral("^") + parts.join(QStringLiteral(".+")) + QStringLiteral("$"));
    if (!names.contains(name)) names << name;
  }
  return names;
}

// What a window shows: its caption, its controls' captions (without the access keys' marks),
// its menus' entries, and the entries and headings of its lists and tables.
struct Shown {
  QSet<QString> captions;
  QStringList entries;

  void addCaption(QString text) {
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    if (!text.isEmpty()) captions.insert(text);
  }

  void addMenu(const QMenu& menu) {
    addCaption(menu.title());
    for (const QAction* action : menu.actions()) {
      addCaption(action->text());
      if (action->menu() != nullptr) addMenu(*action->menu());
    }
  }

  void addWindow(const QWidget& window) {
    captions.insert(window.windowTitle());
    for (const auto* button : window.findChildren<QAbstractButton*>()) addCaption(button->text());
    for (const auto* label : window.findChildren<QLabel*>()) captions.insert(label->text().simplified());
    for (const auto* frame : window.findChildren<QGroupBox*>()) addCaption(frame->title());
    for (const auto* tabs : window.findChildren<QTabWidget*>()) {
      for (int tab = 0; tab < tabs->count(); ++tab) addCaption(tabs->tabText(tab));
    }
    for (const auto* bar : window.findChildren<QMenuBar*>()) {
      for (const QAction* action : bar->actions()) {
        if (action->menu() != nullptr) addMenu(*action->menu());
      }
    }
    for (const auto* view : window.findChildren<QAbstractItemView*>()) {
      const QAbstractItemModel* model = view->model();
      if (model == nullptr) continue;
      for (int column = 0; column < model->columnCount(); ++column) {
        addCaption(model->headerData(column, Qt::Horizontal).toString());
      }
      for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
          entries << model->index(row, column).data().toString();
        }
      }
    }
  }

  bool hasCaption(const QRegularExpression& name) const {
    return std::any_of(captions.begin(), captions.end(),
                       [&](const QString& caption) { return name.match(caption).hasMatch(); });
  }

  // A mark is a word of some entry ("MISSING" in "Old Mill   (--> MISSING <--)").
  bool hasMark(const QRegularExpression& mark) const {
    const QString pattern = mark.pattern();
    const QRegularExpression word(QStringLiteral("\\b") + pattern.mid(1, pattern.size() - 2) + QStringLiteral("\\b"));
    return std::any_of(entries.begin(), entries.end(),
                       [&](const QString& entry) { return word.match(entry).hasMatch(); });
  }
};

class PlayersGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::buildDemoPrefix(gui.prefixRoot(), std::string("Wex"));
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }

  // Every window the guide shows, driven into the states it shows them in, as they appear.
  Shown walkTheWindows() {
    Shown shown;
    shown.addWindow(gui.windows().namePrompt());
    shown.addWindow(main());

    // Every stored list in the game, then COMPARE.
    auto* stored = part<QListWidget>(main(), "storedLists");
    for (int row = 0; row < stored->count(); ++row) {
      stored->setCurrentRow(row);
      click(part<QPushButton>(main(), "addButton"));
    }
    std::vector<std::string> players;
    for (const QString& player : test::items(part<QListWidget>(main(), "playersInGame"))) {
      players.push_back(player.toStdString());
    }
    click(part<QPushButton>(main(), "compareButton"));
    shown.addWindow(main());
    // The installed courses again (after COMPARE a double-click opens nothing).
    click(part<QPushButton>(main(), "resetButton"));

    // A course with a library of each kind, and the date changer of its dated library.
    test::doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Old Quarry Course"));
    QPointer<CourseWindow> course = gui.windows().courseWindow();
    if (course.isNull()) {
      ADD_FAILURE() << "no course window";
      return shown;
    }
    shown.addWindow(*course);
    test::doubleClick(part<QListWidget>(*course, "requiredLibraries"), QStringLiteral("walls & fences"));
    if (QPointer<DateChangerDialog> changer = gui.windows().dateChanger(); !changer.isNull()) {
      shown.addWindow(*changer);
      changer->close();
    } else {
      ADD_FAILURE() << "no date changer";
    }
    course->close();
    settle();

    const std::vector<std::string> libraries = [this] {
      std::vector<std::string> lines;
      for (const QString& library : test::items(part<QListWidget>(main(), "installedLibraries"))) {
        lines.push_back(library.toStdString());
      }
      return lines;
    }();
    LibraryCheckWindow* check = gui.windows().openLibraryCheckWindow(libraries);
    EXPECT_TRUE(QTest::qWaitFor([check] { return !check->isChecking(); }, kWait));
    shown.addWindow(*check);
    check->close();
    settle();

    if (WhoLacksWhatWindow* lacks = gui.windows().openWhoLacksWhatWindow(players)) {
      shown.addWindow(*lacks);
      lacks->close();
      settle();
    } else {
      ADD_FAILURE() << "no Who Lacks What window";
    }
    for (QWidget* window : std::initializer_list<QWidget*>{gui.windows().openLibraryPropertiesWindow("walls & fences"),
                                                           gui.windows().openAboutWindow()}) {
      shown.addWindow(*window);
      window->close();
      settle();
    }

    // The chooser of Wine prefixes, as the program shows it when the game is in two.
    ChooserContent content;
    content.entries.push_back({{"/games/one", QStringLiteral("Lutris")}, AddOnCounts{12, 12}});
    content.entries.push_back({{"/games/two", QStringLiteral("Bottles")}, AddOnCounts{3, 2}});
    PrefixChooser chooser(
        content, gui.messages, [](QWidget*) { return QString(); }, QStringLiteral("Quit"));
    shown.addWindow(chooser);
    return shown;
  }

  test::GuiSession gui;
};

TEST_F(PlayersGuide, EveryControlMenuEntryAndCaptionItNamesIsOnTheProgramsWindows) {
  const QString page = guidePage();
  ASSERT_FALSE(page.isEmpty()) << "the guide is not built into the program";
  const QList<QRegularExpression> names = marked(page, QStringLiteral("ui"));
  const QList<QRegularExpression> marks = marked(page, QStringLiteral("mark"));
  // The guide names the windows' words throughout, not a handful.
  EXPECT_GE(names.size(), 40);
  EXPECT_GE(marks.size(), 4);

  const Shown shown = walkTheWindows();
  for (const QRegularExpression& name : names) {
    EXPECT_TRUE(shown.hasCaption(name)) << "the guide names \"" << name.pattern().toStdString()
                                        << "\", which no window of the program shows";
  }
  for (const QRegularExpression& mark : marks) {
    EXPECT_TRUE(shown.hasMark(mark)) << "the guide names the mark \"" << mark.pattern().toStdString()
                                     << "\", which no list of the program shows";
  }
  EXPECT_TRUE(gui.messages.shown.empty());
}

TEST_F(PlayersGuide, EveryPictureItShowsIsBuiltInAndEverySectionHasOne) {
  const QString page = guidePage();
  ASSERT_FALSE(page.isEmpty());
  const QStringList sections = page.split(QStringLiteral("<h2"));
  ASSERT_GE(sections.size(), 11) << "ten sections";
  const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
  int pictures = 0;
  for (qsizetype index = 1; index < sections.size(); ++index) {
    const QString& section = sections[index];
    SCOPED_TRACE(section.left(60).toStdString());
    EXPECT_TRUE(section.contains(QStringLiteral("<img "))) << "a section without a picture";
    for (const auto& match : picture.globalMatch(section)) {
      const QString file = QStringLiteral(":/guide/") + match.captured(1);
      const QImage image(file);
      EXPECT_FALSE(image.isNull()) << file.toStdString() << " is not a picture built into the program";
      ++pictures;
    }
  }
  EXPECT_GE(pictures, 10);
  // Its links stay within the guide: it is read without a network, the same on every system.
  const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
  for (const auto& match : link.globalMatch(page)) {
    EXPECT_TRUE(match.captured(1).startsWith(QLatin1Char('#'))) << match.captured(1).toStdString();
  }
}

TEST_F(PlayersGuide, F1OpensTheGuideInAWindowOfItsOwnOverTheMainWindow) {
  main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main(), kWait));
  EXPECT_EQ(gui.windows().guideWindow(), nullptr);
  QTest::keyClick(&main(), Qt::Key_F1);
  QPointer<GuideWindow> guide = gui.windows().guideWindow();
  ASSERT_FALSE(guide.isNull()) << "F1 opened no guide";
  EXPECT_TRUE(guide->isVisible());
  EXPECT_TRUE(guide->isWindow());
  EXPECT_EQ(guide->windowTitle(), QStringLiteral("Player's Guide"));
  auto* text = part<QTextBrowser>(*guide, "guideText");
  EXPECT_EQ(text->source(), GuideWindow::start());
  EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("First start and your name")));
  // Its pictures are drawn from the program itself.
  const QVariant picture =
      text->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc:/guide/main-window.png")));
  EXPECT_TRUE(picture.isValid());
  // Held over the main window as every window opened from it, and given back by Close.
  EXPECT_FALSE(main().isEnabled());
  click(part<QPushButton>(*guide, "closeButton"));
  settle();
  EXPECT_TRUE(guide.isNull());
  EXPECT_TRUE(main().isEnabled());
}

TEST_F(PlayersGuide, ItsLinksLeadToTheSectionsAndContentsBackToTheStart) {
  GuideWindow* guide = gui.windows().openGuideWindow();
  auto* text = part<QTextBrowser>(*guide, "guideText");
  text->setSource(QUrl(GuideWindow::start().toString() + QStringLiteral("#library-date")));
  EXPECT_EQ(text->source().fragment(), QStringLiteral("library-date"));
  EXPECT_GT(text->verticalScrollBar()->value(), 0) << "the link did not lead down to its section";
  click(part<QPushButton>(*guide, "contentsButton"));
  EXPECT_EQ(text->source(), GuideWindow::start());
  EXPECT_EQ(text->verticalScrollBar()->value(), 0);
  guide->close();
  settle();
}

}  // namespace
}  // namespace fwx
