// At twice the scale on a 1280x1024 screen (640x512 of the windows' own pixels) the main
// window (1100x560, so 2200x1120 on screen) and Library Check (760x620, 1520x1240) open
// inside the screen, and QUIT, Close and the Save commands can be reached there.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <iostream>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "widgets/ListBox.h"
#include "widgets/WindowPlacement.h"

namespace fwx {
namespace {

using test::part;

// The button on the screen, its window's scroll area (if it has one) turned to show it.
bool reachable(QWidget& window, const char* name) {
  auto* button = part<QPushButton>(window, name);
  if (auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("windowScrollArea"))) {
    scroll->ensureWidgetVisible(button);
  }
  const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
  const QRect visible(window.mapToGlobal(QPoint(0, 0)), window.size());
  return button->isVisible() && window.screen()->availableGeometry().contains(onScreen) && visible.contains(onScreen);
}

TEST(ScaledScreen, TheMainWindowAndLibraryCheckFitAndTheirButtonsCanBeReached) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const qreal scale = screen->devicePixelRatio();
  ASSERT_EQ(screen->geometry().size() * scale, QSize(1280, 1024));
  if (qgetenv("QT_SCALE_FACTOR") == "2") {
    ASSERT_EQ(scale, 2.0);
  }

  test::GuiSession gui;
  fixture::PrefixBuilder builder(gui.prefixRoot());
  fixture::Library oak;
  oak.name = "Oak Trees";
  oak.filename = R"(C:\Golf\Libs\oak.clb)";
  builder.addLibrary(oak);
  builder.setIdentity("Bob");
  builder.write();
  ASSERT_TRUE(gui.start());
  MainWindow& main = gui.windows().mainWindow();
  ASSERT_TRUE(main.isVisible());
  LibraryCheckWindow* check = gui.windows().openLibraryCheckWindow(part<ListBox>(main, "installedLibraries")->lines());
  ASSERT_NE(check, nullptr);

  const QRect room = screen->availableGeometry();
  for (QWidget* window : std::initializer_list<QWidget*>{&main, check}) {
    const QRect frame = window->frameGeometry();
    // On screen, in the screen's own pixels: what a player measures.
    std::cout << windowPlaceName(*window) << " at scale " << scale << ": " << frame.width() * scale << "x"
              << frame.height() * scale << " at " << frame.x() * scale << "," << frame.y() * scale << " on 1280x1024\n";
    EXPECT_TRUE(room.contains(frame)) << windowPlaceName(*window);
  }
  EXPECT_TRUE(reachable(main, "quitButton"));
  EXPECT_TRUE(reachable(*check, "closeButton"));
  EXPECT_TRUE(reachable(*check, "saveCoursesButton"));
  EXPECT_TRUE(reachable(*check, "saveLibrariesButton"));
}

}  // namespace
}  // namespace fwx
