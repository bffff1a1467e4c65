#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

namespace fwx {

class Windows;

// The library properties window: the name, file date and file path of the library chosen in
// the main window, or "STOCK LIBRARY FILE" for a library registered without a file.
class fileinfo : public QWidget {
  Q_OBJECT

 public:
  explicit fileinfo(Windows& windows, QWidget* parent = nullptr);
  void Form_Load();
  void Command1_Click();  // OK

  QGroupBox* Frame1;  // Library Name
  QLabel* Label1;
  QGroupBox* Frame2;  // Date and Time Stamp
  QLabel* Label2;
  QGroupBox* Frame3;  // File Path and Name
  QLabel* Label3;
  QPushButton* Command1;

  // Working list, never shown: the lines of the library list.
  std::vector<std::string> List1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void handBackMainWindow();
  Windows& windows_;
  bool handedBack_ = false;  // the main window has been enabled again
};

}  // namespace fwx
