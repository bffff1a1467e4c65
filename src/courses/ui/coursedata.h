#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ShownNotes.h"
#include "platform/ui/ListBox.h"

namespace fwx {

class Windows;

// The course window: the library files one installed course needs, each marked with its
// file's date, as stock or as missing, and how many are missing. A double-click on a dated
// library opens the date changer for its file.
class coursedata : public QWidget {
  Q_OBJECT

 public:
  explicit coursedata(Windows& windows, QWidget* parent = nullptr);

  // Both run the whole load sequence for the course chosen in the main window; ResetForm
  // rebuilds the open window after a date change.
  void Form_Load();
  void ResetForm();

  void List1_DblClick();
  void Command1_Click();  // OK

  QGroupBox* Frame2;  // Course Name
  QLabel* Label1;
  QGroupBox* Frame4;  // File Path and Name
  QLabel* Label3;
  QGroupBox* Frame3;  // Date / Time
  QLabel* Label2;
  QGroupBox* Frame1;  // Required Library Files
  ListBox* List1;
  QLabel* Label4;
  QPushButton* Command1;

  // Working lists, never shown: the export's lines (empty once the course table is built),
  // the course table (names and file paths) and the library table.
  std::vector<std::string> List2;
  std::vector<std::string> List3;
  std::vector<std::string> List4;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void handBackMainWindow();
  void buildLayout();

  Windows& windows_;
  bool handedBack_ = false;  // the main window has been enabled again
  ShownNotes shownNotes_;    // what this window has told already: a reload does not repeat it
};

}  // namespace fwx
