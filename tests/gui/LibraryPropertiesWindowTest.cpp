// POSIX only (drive D of the test prefix, which a Wine prefix's link gives).
#include <gtest/gtest.h>

#include <QTest>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "appearance/Palette.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/files/FileDates.h"
#include "widgets/QtText.h"

namespace fwx {
namespace {

using test::part;

using fixture::Library;
using fixture::utcTime;
using test::doubleClick;

// Only posted DeferredDelete events are sent, so a window that closed through deleteLater is
// destroyed before the next lookup.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Two different stamps, so each case can only match its own library's date.
const auto kOakTime = utcTime(2002, 3, 14, 13, 5, 7);
const auto kFarTime = utcTime(2006, 8, 9, 7, 6, 5);

Library makeLibrary(std::string name, std::optional<std::string> filename, fixture::TimePoint modified = kOakTime) {
  Library made;
  made.name = std::move(name);
  made.filename = std::move(filename);
  made.modified = modified;
  return made;
}

class LibraryPropertiesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drive D is added so Far Drive's path has a place; the four libraries cover a file on C, a
    // file on D, no filename, and a filename whose file is never created.
    fixture::PrefixBuilder builder(gui.prefixRoot());
    builder.addDrive('d', "drive_d");
    builder.addLibrary(makeLibrary("Oak Trees", R"(C:\Golf\Libs\oak.clb)"));
    builder.addLibrary(makeLibrary("Far Drive", R"(D:\Libs\far.clb)", kFarTime));
    builder.addLibrary(makeLibrary("No File Lib", std::nullopt));
    Library gone = makeLibrary("Gone Lib", R"(C:\Golf\Libs\gone.clb)");
    gone.createFile = false;
    builder.addLibrary(gone);
    builder.setIdentity("Bob");
    // The config value 9 is what the colour checks below expect as paletteColour(9).
    builder.setConfig("9");
    builder.write();
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }

  // A double-click on the library in "My Installed Libs"; the window must open.
  LibraryPropertiesWindow* open(const QString& library) {
    doubleClick(part<QListWidget>(main(), "installedLibraries"), library);
    LibraryPropertiesWindow* window = gui.windows().libraryPropertiesWindow();
    EXPECT_NE(window, nullptr);
    // Checked as a combined condition, so a null window records a failure without being
    // dereferenced.
    EXPECT_TRUE(window != nullptr && window->isVisible());
    EXPECT_FALSE(main().isEnabled());
    return window;
  }

  test::GuiSession gui;
};

TEST_F(LibraryPropertiesWindowTest, ShowsNameDateAndPathOrStock) {
  struct Case {
    QString library;
    QString name;
    QString date;
    QString path;
  };
  // A library without a filename shows "STOCK LIBRARY FILE" as its name, with empty date and path.
  const Case cases[] = {
      {QStringLiteral("Oak Trees"), QStringLiteral("Oak Trees"), QString::fromStdString(dateTimeText(kOakTime)),
       QStringLiteral(R"(C:\Golf\Libs\oak.clb)")},
      // Any drive is taken here, unlike in the course window.
      {QStringLiteral("Far Drive"), QStringLiteral("Far Drive"), QString::fromStdString(dateTimeText(kFarTime)),
       QStringLiteral(R"(D:\Libs\far.clb)")},
      {QStringLiteral("No File Lib"), QStringLiteral("STOCK LIBRARY FILE"), QString(), QString()},
  };
  // Each case opens and closes its own window, so the window must be gone and the main window
  // enabled again before the next case opens.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library.toStdString());
    LibraryPropertiesWindow* window = open(c.library);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(gui.messages.shown.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("File Properties"));
    EXPECT_EQ(part<QGroupBox>(*window, "libraryNameFrame")->title(), QStringLiteral("Library Name"));
    EXPECT_EQ(part<QGroupBox>(*window, "fileDateFrame")->title(), QStringLiteral("Date and Time Stamp"));
    EXPECT_EQ(part<QGroupBox>(*window, "filePathFrame")->title(), QStringLiteral("File Path and Name"));
    EXPECT_EQ(part<QLabel>(*window, "libraryName")->text(), c.name);
    EXPECT_EQ(part<QLabel>(*window, "fileDate")->text(), c.date);
    EXPECT_EQ(part<QLabel>(*window, "filePath")->text(), c.path);

    const Rgb rgb = paletteColour(9);
    const QColor colour(rgb.red, rgb.green, rgb.blue);
    for (QWidget* coloured : std::initializer_list<QWidget*>{
             part<QGroupBox>(*window, "libraryNameFrame"), part<QGroupBox>(*window, "fileDateFrame"),
             part<QGroupBox>(*window, "filePathFrame"), part<QLabel>(*window, "libraryName"),
             part<QLabel>(*window, "fileDate"), part<QLabel>(*window, "filePath")}) {
      EXPECT_EQ(coloured->palette().color(QPalette::WindowText), colour) << coloured->objectName().toStdString();
    }

    QTest::mouseClick(part<QPushButton>(*window, "okButton"), Qt::LeftButton);
    settle();
    EXPECT_EQ(gui.windows().libraryPropertiesWindow(), nullptr);
    EXPECT_TRUE(main().isEnabled());
  }
}

TEST_F(LibraryPropertiesWindowTest, SaysSoWhenTheFileIsGoneAndClosesByItsFrame) {
  LibraryPropertiesWindow* window = open(QStringLiteral("Gone Lib"));
  ASSERT_NE(window, nullptr);
  // The file was never created, so opening gives exactly one message, yet the window still opens
  // with the name and the path and leaves the date empty.
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_TRUE(gui.messages.shown[0].text.starts_with("The file of the library Gone Lib is missing or unreadable."))
      << gui.messages.shown[0].text;
  EXPECT_EQ(part<QLabel>(*window, "libraryName")->text(), QStringLiteral("Gone Lib"));
  EXPECT_EQ(part<QLabel>(*window, "fileDate")->text(), QString());
  EXPECT_EQ(part<QLabel>(*window, "filePath")->text(), QStringLiteral(R"(C:\Golf\Libs\gone.clb)"));

  window->close();  // the frame's close control
  settle();
  EXPECT_EQ(gui.windows().libraryPropertiesWindow(), nullptr);
  EXPECT_TRUE(main().isEnabled());
}

}  // namespace
}  // namespace fwx
