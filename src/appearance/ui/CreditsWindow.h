#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace fwx {

class Windows;

// The credits window: two pictures and two paragraphs in the user's text colour. The main
// window stays disabled while it is open.
class frmAbout : public QWidget {
  Q_OBJECT

 public:
  explicit frmAbout(Windows& windows, QWidget* parent = nullptr);

  // Disables the main window, reads the text colour afresh and colours the texts.
  void Form_Load();
  void Command1_Click();  // Close

  QPushButton* Command1;
  QGroupBox* Frame1;
  QLabel* Picture2;
  QLabel* Picture3;
  QLabel* Label2;
  QLabel* Label1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Enables the main window again, once, whichever way the window closes.
  void releaseMainWindow();

  Windows& windows_;
  bool released_ = false;
};

}  // namespace fwx
