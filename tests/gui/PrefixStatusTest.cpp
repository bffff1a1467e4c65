// The open Wine prefix named in the main window, and the command line that names one.
// POSIX only (Wine prefixes).
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <filesystem>
#include <fstream>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/CreditsWindow.h"
#include "fixture/LauncherHome.h"
#include "mainwindow/ui/MainWindow.h"
#include "prefixes/ui/PrefixChoice.h"
#include "program/ui/CommandLine.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;

TEST(PrefixStatus, TheMainWindowNamesTheOpenPrefixUnderItsControlsAndOffersToChooseAgain) {
  // The session gives a prefix root and starts the program on it.
  test::GuiSession gui;
  // A Win64 prefix with 3 courses and 2 libraries, built before the start.
  fixture::buildCollectionPrefix(gui.prefixRoot(), "Links", 3, 2, fixture::Arch::Win64, "Bob");
  ASSERT_TRUE(gui.start());
  MainWindow& main = gui.windows().mainWindow();
  QLabel* status = part<QLabel>(main, "prefixStatus");
  ASSERT_TRUE(main.isVisible());
  EXPECT_FALSE(status->isVisible());  // nothing to say until the program says it

  // prefixStatusText turns a choice into "Wine prefix: <path> (<origin>)".
  main.showPrefixStatus(prefixStatusText({gui.prefixRoot(), QStringLiteral("Lutris")}));
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->text().toStdString(), "Wine prefix: " + gui.prefixRoot().string() + " (Lutris)");
  // The title does not change with the prefix shown.
  EXPECT_EQ(main.windowTitle(), QStringLiteral("Tarvesk's Fairwaydex V4.0"));
  for (QWidget* control : std::initializer_list<QWidget*>{
           part<QPushButton>(main, "quitButton"), part<QLabel>(main, "freeNotice"),
           part<QGroupBox>(main, "installedCoursesFrame"), part<QGroupBox>(main, "storedListsFrame")}) {
    // The status label starts at or below the bottom of each control, so it sits under all of
    // them.
    EXPECT_GE(status->geometry().top(), control->geometry().bottom());
  }

  auto* menuBar = main.findChild<QMenuBar*>(QStringLiteral("menuBar"));
  ASSERT_NE(menuBar, nullptr);
  auto* file = main.findChild<QMenu*>(QStringLiteral("fileMenu"));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title(), QStringLiteral("&File"));
  // The exchange of course lists first, then (after a separator) the prefix, then (after
  // another) the stored lists' commands, and (after a last one) Quit.
  ASSERT_EQ(file->actions().size(), 10);
  EXPECT_EQ(file->actions()[0], part<QAction>(main, "importListsAction"));
  EXPECT_EQ(file->actions()[1], part<QAction>(main, "saveOwnListAction"));
  EXPECT_TRUE(file->actions()[2]->isSeparator());
  EXPECT_EQ(file->actions()[3], part<QAction>(main, "choosePrefixAction"));
  EXPECT_TRUE(file->actions()[4]->isSeparator());
  EXPECT_EQ(file->actions()[5], part<QAction>(main, "deleteStoredListAction"));
  EXPECT_EQ(file->actions()[6], part<QAction>(main, "showListFolderAction"));
  EXPECT_EQ(file->actions()[7], part<QAction>(main, "refreshStoredListsAction"));
  EXPECT_TRUE(file->actions()[8]->isSeparator());
  EXPECT_EQ(file->actions()[9], part<QAction>(main, "quitAction"));
  EXPECT_EQ(part<QAction>(main, "importListsAction")->text(), QStringLiteral("&Import Received Lists..."));
  EXPECT_EQ(part<QAction>(main, "saveOwnListAction")->text(), QStringLiteral("&Save My Course List As..."));
  EXPECT_EQ(part<QAction>(main, "choosePrefixAction")->text(), QStringLiteral("Choose Game &Prefix..."));
  EXPECT_EQ(part<QAction>(main, "quitAction")->text(), QStringLiteral("&Quit"));
  // The menu bar takes its own space above the picture.
  EXPECT_GE(part<QLabel>(main, "leftPicture")->geometry().top(), menuBar->geometry().bottom());
  QStringList menus;
  for (QAction* menu : menuBar->actions()) menus << menu->text();
  EXPECT_EQ(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Game"), QStringLiteral("&Help")}));

  // Where there is no prefix to choose only that entry goes; the menu bar stays.
  main.offerPrefixChoice(false);
  EXPECT_FALSE(part<QAction>(main, "choosePrefixAction")->isVisible());
  EXPECT_TRUE(menuBar->isVisible());

  // Help > Credits... opens what CREDITS opens.
  part<QAction>(main, "creditsAction")->trigger();
  ASSERT_NE(gui.windows().creditsWindow(), nullptr);
  EXPECT_TRUE(gui.windows().creditsWindow()->isVisible());

  // An empty origin leaves out the parenthesis.
  EXPECT_EQ(prefixStatusText({"/p/x", {}}), QStringLiteral("Wine prefix: /p/x"));
}

struct Outcome {
  // A request when the program goes on, or an exit status when it ends after parsing.
  std::variant<CommandLineRequest, int> result;
  QString out;
  QString err;
  QString prefixRefusal;  // what the program shows on screen too
};

// Puts the program name first as the real argument list has it; winePrefix stands for the
// variable's value, nullptr for unset. Both streams write into the returned outcome.
Outcome run(const QStringList& arguments, const char* winePrefix = nullptr) {
  Outcome outcome;
  QTextStream out(&outcome.out);
  QTextStream err(&outcome.err);
  outcome.result = parseCommandLine(QStringList{QStringLiteral("fairwaydex")} + arguments, out, err, winePrefix,
                                    &outcome.prefixRefusal);
  return outcome;
}

TEST(CommandLine, APrefixThatIsNotAWinePrefixEndsTheProgramWithStatus2) {
  test::TempFolder folder;
  fs::create_directories(folder.path() / "empty");
  fixture::buildCollectionPrefix(folder.path() / "good", "G", 1, 1);
  const QString empty = QString::fromStdString((folder.path() / "empty").string());

  // An empty folder ends with status 2; the message on err carries the program name, the refusal
  // for the screen does not.
  const Outcome bad = run({QStringLiteral("--prefix"), empty});
  ASSERT_TRUE(std::holds_alternative<int>(bad.result));
  EXPECT_EQ(std::get<int>(bad.result), 2);
  EXPECT_EQ(bad.err,
            QStringLiteral("fairwaydex: ") + empty + QStringLiteral(" is not a Wine prefix: it has no system.reg.\n"));
  EXPECT_EQ(bad.prefixRefusal, empty + QStringLiteral(" is not a Wine prefix: it has no system.reg."));
  EXPECT_TRUE(bad.out.isEmpty());

  // A missing value, an unknown long option and an unknown short one all end with status 2 and the
  // usage hint.
  for (const QStringList& wrong : {QStringList{QStringLiteral("--prefix")}, QStringList{QStringLiteral("--colour")},
                                   QStringList{QStringLiteral("-x")}}) {
    SCOPED_TRACE(wrong.join(QLatin1Char(' ')).toStdString());
    const Outcome outcome = run(wrong);
    ASSERT_TRUE(std::holds_alternative<int>(outcome.result));
    EXPECT_EQ(std::get<int>(outcome.result), 2);
    EXPECT_TRUE(outcome.err.endsWith(QStringLiteral("Try 'fairwaydex --help' for more information.\n")));
    EXPECT_TRUE(outcome.prefixRefusal.isEmpty());  // a wrong option is no prefix refused
  }

  // A good prefix, given relative to the current folder and with a trailing slash.
  const fs::path previous = fs::current_path();
  // The current folder is changed for the relative path and restored before any assertion can end
  // the test.
  fs::current_path(folder.path());
  const Outcome good = run({QStringLiteral("--prefix=good/"), QStringLiteral("--choose-prefix")});
  fs::current_path(previous);
  ASSERT_TRUE(std::holds_alternative<CommandLineRequest>(good.result)) << good.err.toStdString();
  // The relative path with its trailing slash comes back as the canonical absolute path.
  EXPECT_EQ(std::get<CommandLineRequest>(good.result).prefix, fs::canonical(folder.path() / "good"));
  EXPECT_TRUE(std::get<CommandLineRequest>(good.result).choosePrefix);

  // No arguments: no prefix and no choosing.
  const Outcome none = run({});
  ASSERT_TRUE(std::holds_alternative<CommandLineRequest>(none.result));
  EXPECT_FALSE(std::get<CommandLineRequest>(none.result).prefix);
  EXPECT_FALSE(std::get<CommandLineRequest>(none.result).choosePrefix);
}

TEST(CommandLine, VersionAndHelpAreWrittenAndEndTheProgram) {
  const Outcome version = run({QStringLiteral("--version")});
  EXPECT_EQ(std::get<int>(version.result), 0);
  // FWX_TEST_VERSION comes from the build, so the text follows the version built.
  EXPECT_EQ(version.out, QStringLiteral("fairwaydex (Tarvesk's Fairwaydex) ") + QStringLiteral(FWX_TEST_VERSION) +
                             QStringLiteral("\n"));
  const Outcome help = run({QStringLiteral("--help")});
  EXPECT_EQ(std::get<int>(help.result), 0);
  // Help is only checked for holding these parts, not word for word.
  for (const char* option : {"Usage: fairwaydex [options]", "--prefix <dir>", "--choose-prefix", "--version"}) {
    EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;
  }
}

TEST(CommandLine, WinePrefixIsTheRequestUnlessAnotherIsAskedForAndAWrongOneEndsWithItsReason) {
  test::TempFolder folder;
  const fs::path good = folder.path() / "good";
  fixture::buildCollectionPrefix(good, "G", 1, 1);
  const std::string goodSlash = good.string() + "/";

  // The variable with a trailing slash still gives the folder without it.
  const Outcome taken = run({}, goodSlash.c_str());
  ASSERT_TRUE(std::holds_alternative<CommandLineRequest>(taken.result)) << taken.err.toStdString();
  EXPECT_EQ(std::get<CommandLineRequest>(taken.result).prefix, good);
  EXPECT_EQ(std::get<CommandLineRequest>(taken.result).prefixOrigin, QStringLiteral("$WINEPREFIX"));

  // --prefix comes first, --choose-prefix asks instead, and an empty variable is none.
  const std::string missing = (folder.path() / "missing").string();
  // --prefix wins over a variable naming a missing folder, which alone would be refused.
  const Outcome prefixFirst = run({QStringLiteral("--prefix"), QString::fromStdString(good.string())}, missing.c_str());
  ASSERT_TRUE(std::holds_alternative<CommandLineRequest>(prefixFirst.result));
  EXPECT_EQ(std::get<CommandLineRequest>(prefixFirst.result).prefixOrigin, QStringLiteral("--prefix"));
  // --choose-prefix ignores the variable, and an empty variable counts as unset; neither gives a
  // prefix.
  for (const auto& [arguments, variable] :
       {std::pair{QStringList{QStringLiteral("--choose-prefix")}, missing.c_str()}, std::pair{QStringList{}, ""}}) {
    const Outcome asked = run(arguments, variable);
    ASSERT_TRUE(std::holds_alternative<CommandLineRequest>(asked.result));
    EXPECT_FALSE(std::get<CommandLineRequest>(asked.result).prefix);
  }

  // One that cannot be opened ends the program with status 2 and the true reason.
  fs::create_directories(folder.path() / "no-drive");
  // A folder with system.reg but no drive_c, to get the reason for a missing drive.
  std::ofstream(folder.path() / "no-drive/system.reg") << "WINE REGISTRY Version 2\n";
  const std::string noDrive = (folder.path() / "no-drive").string();
  // Three refusals, each told on err and on screen with "$WINEPREFIX: " before the reason.
  for (const auto& [variable, reason] :
       {std::pair{missing, missing + " does not exist."},
        std::pair{std::string("golf"), std::string("golf is not an absolute path.")},
        std::pair{noDrive, noDrive + " is not a Wine prefix: it has no drive C (drive_c)."}}) {
    SCOPED_TRACE(variable);
    const Outcome refused = run({}, variable.c_str());
    ASSERT_TRUE(std::holds_alternative<int>(refused.result));
    EXPECT_EQ(std::get<int>(refused.result), 2);
    EXPECT_EQ(refused.err.toStdString(), "fairwaydex: $WINEPREFIX: " + reason + "\n");
    EXPECT_EQ(refused.prefixRefusal.toStdString(), "$WINEPREFIX: " + reason);
  }
}

}  // namespace
}  // namespace fwx
