#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "filetime/DateEntryCheck.h"

namespace fwx {

class Windows;

// The date changer: the user types a new date and time for one library file, which becomes
// the file's last write time. The course window fills in the library's name, current date
// and path (Label8, Label9, pthstore) and shows it.
class newdate : public QWidget {
  Q_OBJECT

 public:
  explicit newdate(Windows& windows, QWidget* parent = nullptr);

  // Disables the main window and colours the captions afresh.
  void Form_Load();
  void Command1_Click();  // CANCEL
  void Command2_Click();  // Change Date
  void newday_Click();
  void newmonth_Click();
  void newyear_Click();
  void newhour_Click();
  void newmin_Click();
  void newsec_Click();

  QGroupBox* Frame1;
  QLabel* Label8;
  QGroupBox* Frame4;
  QLabel* pthstore;
  QGroupBox* Frame2;
  QLabel* Label9;
  QGroupBox* Frame3;
  QLabel* Label7;
  QLabel* Label10;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLineEdit* newday;
  QLabel* Label11;
  QLineEdit* newmonth;
  QLabel* Label12;
  QLineEdit* newyear;
  QLineEdit* newhour;
  QLabel* Label13;
  QLineEdit* newmin;
  QLabel* Label14;
  QLineEdit* newsec;
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildLayout();
  QLineEdit* boxOf(DateBox box) const;
  DateEntry enteredDate() const;
  // Gives control back to the course window, rebuilding its list first after a change.
  void handBack(bool reloadCourseWindow);

  Windows& windows_;
  bool handedBack_ = false;
};

}  // namespace fwx
