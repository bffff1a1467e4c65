#pragma once

#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace fwx {

// The player's guide: short illustrated pages about each window, read in a text browser from
// the pictures and text built into the program (nothing is fetched), the same on every system.
class GuideWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GuideWindow(QWidget* parent = nullptr);

  // Where the guide begins, inside the program.
  static QUrl start();

  // Opens the guide at its beginning. The guide keeps its own colours, so that its pictures
  // and text read alike whatever the text colour; the number is taken as every window's load
  // takes it.
  void load(int textColour);

 private:
  QTextBrowser* text_;
  QPushButton* contentsButton_;
  QPushButton* closeButton_;
};

}  // namespace fwx
