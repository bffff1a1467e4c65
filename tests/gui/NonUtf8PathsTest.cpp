// Folders whose names are not UTF-8 (a Latin-1 "caf\xE9" made under a Latin-1 locale) and
// UTF-8 ones ("Café"), under a UTF-8 and a Latin-1 locale: every path that passes through the
// windows' text comes back with its bytes. POSIX only (a name of any bytes).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextStream>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "fixture/LauncherHome.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "prefixes/ui/NoGameFound.h"
#include "prefixes/ui/RememberedPrefix.h"
#include "program/ui/CommandLine.h"
#include "support/FileContent.h"
#include "support/LocaleForTest.h"
#include "support/RecordingMessages.h"
#include "support/TempFolder.h"
#include "usersettings/ProgramSettingsFile.h"
#include "widgets/LocalFile.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::click;
using test::part;

// The name as Qt's own file dialogs show it: a byte that is not UTF-8 is U+FFFD.
QString asQtShowsIt(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

// A file URL as a file manager sends it in a drag: the name's bytes percent-encoded.
QUrl droppedUrl(const fs::path& path) {
  return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path.native()).toPercentEncoding("/"));
}

class NonUtf8Paths : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(locale.ok()) << GetParam() << " is missing: tools/install-deps.sh test makes it";
  }

  fs::path latin1() const { return folder.path() / "caf\xE9"; }    // no UTF-8
  fs::path utf8() const { return folder.path() / "Caf\xC3\xA9"; }  // "Café"

  test::LocaleForTest locale{GetParam()};
  test::TempFolder folder;  // removes what QTemporaryDir cannot: names that are not UTF-8
  test::RecordingMessages messages;
};

TEST_P(NonUtf8Paths, APathsTextGivesBackItsBytesAndQtsDialogsNamesAreFoundAgain) {
  for (const fs::path& path : {latin1() / "list.csv", utf8() / "list.csv", latin1() / "caf\xE9 \xC3\xA9.csv"}) {
    SCOPED_TRACE(displayPath(path).toStdString());
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    EXPECT_EQ(localFilePath(localFileText(path)), path);
    EXPECT_EQ(localFilePath(asQtShowsIt(path)), path);
    EXPECT_EQ(localFilePath(droppedUrl(path)), path);
  }
  EXPECT_EQ(displayPath(latin1()), QString::fromStdString(folder.path().string()) + QStringLiteral("/caf\uFFFD"));
  EXPECT_EQ(displayPath(utf8()), QString::fromStdString(folder.path().string()) + QStringLiteral("/Caf\u00E9"));
  // A file about to be made keeps the name given.
  EXPECT_EQ(localFilePath(localFileText(latin1() / "new.csv")), latin1() / "new.csv");
  EXPECT_EQ(localFilePath(asQtShowsIt(latin1()) + QStringLiteral("/new.csv")), latin1() / "new.csv");
}

TEST_P(NonUtf8Paths, APrefixGivenOnTheCommandLineIsThatFolder) {
  fixture::buildCollectionPrefix(latin1(), "G", 1, 1);
  fs::create_directories(utf8() / "drive_c");  // no system.reg: no prefix, but a folder
  for (const auto& [given, error] :
       {std::pair<fs::path, std::string>{latin1(), ""},
        std::pair<fs::path, std::string>{utf8(), " is not a Wine prefix: it has no system.reg.\n"}}) {
    SCOPED_TRACE(displayPath(given).toStdString());
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // main() makes the arguments' texts from their bytes as localFileText does.
    const QStringList arguments{QStringLiteral("fairwaydex"), QStringLiteral("--prefix"), localFileText(given)};
    const auto request = parseCommandLine(arguments, outStream, errStream);
    if (error.empty()) {
      ASSERT_TRUE(std::holds_alternative<CommandLineRequest>(request)) << err.toStdString();
      EXPECT_EQ(std::get<CommandLineRequest>(request).prefix, given);
    } else {
      ASSERT_TRUE(std::holds_alternative<int>(request));
      EXPECT_EQ(err, QStringLiteral("fairwaydex: ") + displayPath(given) + QString::fromStdString(error));
    }
  }
}

TEST_P(NonUtf8Paths, TheChosenPrefixIsRememberedByItsBytes) {
  const fs::path settings = folder.path() / "fairwaydex.conf";
  RememberedPrefix remembered(settings, messages);
  for (const fs::path& prefix : {latin1(), utf8()}) {
    remembered.save({prefix, QStringLiteral("chosen folder")});
    EXPECT_EQ(RememberedPrefix(settings, messages).load(), (PrefixChoice{prefix, QStringLiteral("chosen folder")}));
  }
  remembered.save({latin1(), QStringLiteral("chosen folder")});
  EXPECT_NE(test::fileContent(settings).find("path=@ByteArray("), std::string::npos);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_P(NonUtf8Paths, ChooseFolderTakesTheFolderAsQtsDialogShowsIt) {
  for (const fs::path& prefix : {latin1(), utf8()}) {
    SCOPED_TRACE(displayPath(prefix).toStdString());
    fixture::buildCollectionPrefix(prefix, "G", 1, 1);
    NoGameFound window(
        messages, [&](QWidget*) { return asQtShowsIt(prefix); }, QStringLiteral("Quit"));
    QSignalSpy picked(&window, &NoGameFound::folderPicked);
    window.show();
    click(part<QPushButton>(window, "ChooseFolder"));
    ASSERT_EQ(picked.count(), 1) << (messages.shown.empty() ? "" : messages.texts().front());
    EXPECT_EQ(picked.at(0).at(0).value<PrefixChoice>().root, prefix);
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_P(NonUtf8Paths, AListDroppedOrPickedFromSuchAFolderIsImported) {
  test::GuiSession gui;
  fixture::buildCollectionPrefix(gui.prefixRoot(), "G", 1, 1, fixture::Arch::Win64, "Bob");
  ASSERT_TRUE(gui.start());
  MainWindow& main = gui.windows().mainWindow();
  fs::create_directories(latin1());
  const fs::path dropped = latin1() / "Gina.Course.List.csv";
  const fs::path picked = latin1() / "Hugo.Course.List.csv";
  std::ofstream(dropped, std::ios::binary) << "Amber Ridge\r\n";
  std::ofstream(picked, std::ios::binary) << "Cedar Hollow\r\n";

  auto data = std::make_unique<QMimeData>();
  data->setUrls({droppedUrl(dropped)});
  QWidget* target = part<QListWidget>(main, "storedLists")->viewport();
  QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(target->rect().center()), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  QCoreApplication::processEvents();  // the import runs once the drop is over
  // The file dialog's answer, as Qt shows the name.
  gui.windows().importReceivedLists({asQtShowsIt(picked)});

  const fs::path listFolder = gui.host("C:\\Tarvesk PGA List\\");
  EXPECT_EQ(test::fileContent(listFolder / "Gina.Course.List.csv"), "Amber Ridge\r\n");
  EXPECT_EQ(test::fileContent(listFolder / "Hugo.Course.List.csv"), "Cedar Hollow\r\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, NonUtf8Paths, ::testing::Values("C.UTF-8", "de_DE.ISO-8859-1"),
                         [](const auto& instance) {
                           return std::string(instance.param[0] == 'C' ? "Utf8" : "Latin1");
                         });

}  // namespace
}  // namespace fwx
