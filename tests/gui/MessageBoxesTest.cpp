#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <string>
#include <vector>

#include "exchange/ListImport.h"
#include "widgets/MessageBoxes.h"

// The message boxes the program shows: however long the message, the box fits on the screen
// with its OK button, as a player must reach it.
namespace fwx {
namespace {

// What the box showed while it was open.
struct ShownBox {
  bool found = false;
  QRect frame;
  QRect available;
  QRect okButton;  // in screen coordinates
  QString text;
  QString informative;
  QString details;
  bool detailsOpen = false;
  int detailsScrollRange = 0;
};

// Shows the message as the program does, looks at the box once it is on the screen, then
// presses its OK button. A box that never shows is closed after the deadline.
ShownBox showAndLook(const std::string& text, const std::string& detail) {
  ShownBox shown;
  QElapsedTimer waited;
  waited.start();
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, &look, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      if (waited.elapsed() > 10'000) {
        look.stop();
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      }
      return;
    }
    look.stop();
    shown.found = true;
    shown.frame = box->frameGeometry();
    shown.available = box->screen()->availableGeometry();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    shown.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    shown.text = box->text();
    shown.informative = box->informativeText();
    shown.details = box->detailedText();
    if (auto* area = box->findChild<QTextEdit*>()) {
      shown.detailsOpen = area->isVisible();
      shown.detailsScrollRange = area->verticalScrollBar()->maximum();
    }
    ok->click();
  });
  look.start();
  MessageBoxes().show(text, detail);
  return shown;
}

// An import's summary of `files` files, each refused, every other one with the system's words.
Message summaryOf(int files) {
  std::vector<FileImport> imports;
  for (int file = 0; file < files; ++file) {
    const std::string name = "Player" + std::to_string(file) + ".Course.List.csv";
    imports.push_back({name, ImportOutcome::Refused, "", "it holds a NUL byte, so it is not text of course lines",
                       file % 2 == 0 ? "" : "Cannot read \"/home/amy/Downloads/" + name + "\": Permission denied"});
  }
  return importSummary(imports);
}

TEST(MessageBoxes, AMessageOfManyLinesKeepsItsFirstLineAboveAndTheRestInAScrollingArea) {
  const struct {
    int files;
    bool intoDetails;
  } cases[] = {{3, false}, {150, true}, {1000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files);
    const Message summary = summaryOf(c.files);
    const ShownBox shown = showAndLook(summary.text, summary.detail);
    ASSERT_TRUE(shown.found);

    EXPECT_LE(shown.frame.height(), shown.available.height());
    EXPECT_TRUE(shown.available.contains(shown.frame)) << "the box lies on the screen";
    EXPECT_TRUE(shown.available.contains(shown.okButton)) << "and so does its OK button";

    const QString counts =
        QStringLiteral("Received course lists: 0 imported, 0 replaced, 0 skipped, %1 refused.").arg(c.files);
    const QString lastLine = QStringLiteral(
                                 "Player%1.Course.List.csv: refused: it holds a NUL byte, so it is not "
                                 "text of course lines.")
                                 .arg(c.files - 1);
    const QString lastDetail =
        QStringLiteral("Cannot read \"/home/amy/Downloads/Player%1.Course.List.csv\": Permission denied")
            .arg(c.files % 2 == 0 ? c.files - 1 : c.files - 2);  // the last file with the system's words
    if (c.intoDetails) {
      EXPECT_EQ(shown.text, counts) << "the counts first";
      EXPECT_TRUE(shown.informative.isEmpty());
      EXPECT_TRUE(shown.details.startsWith(QStringLiteral("Player0.Course.List.csv: refused")));
      EXPECT_TRUE(shown.details.contains(lastLine + QStringLiteral("\n\n")));
      EXPECT_TRUE(shown.details.endsWith(lastDetail));
      EXPECT_EQ(shown.details.count(QStringLiteral(": refused: ")), c.files);
      EXPECT_TRUE(shown.detailsOpen) << "the lines are there to read without a further click";
      EXPECT_GT(shown.detailsScrollRange, 0) << "and scroll";
    } else {
      EXPECT_TRUE(shown.text.startsWith(counts + QLatin1Char('\n')));
      EXPECT_TRUE(shown.text.endsWith(lastLine));
      EXPECT_TRUE(shown.informative.endsWith(lastDetail));
      EXPECT_TRUE(shown.details.isEmpty());
      EXPECT_FALSE(shown.detailsOpen);
    }
  }
}

}  // namespace
}  // namespace fwx
