#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "courses/LibraryDateChange.h"
#include "session/ShownMessages.h"

namespace fwx {

class ListBox;
struct Session;

// The course window: the library files one installed course needs, each marked with its
// file's date, as stock or as missing, and how many are missing. A double-click on a dated
// library asks for the date changer for its file.
class CourseWindow : public QWidget {
  Q_OBJECT

 public:
  CourseWindow(Session& session, std::string course, std::vector<std::string> installedLibraries,
               QWidget* parent = nullptr);

  // Runs the whole load sequence for the course: at opening, and again after a date change,
  // each time with the colour number read for it.
  void load(int textColour);

 Q_SIGNALS:
  void dateChangeRequested(const DateChangeRequest& request);

 private:
  void buildLayout();
  void onLibraryDoubleClicked();

  Session& session_;
  const std::string course_;
  const std::vector<std::string> installedLibraries_;
  // The library list with drive-C file lines as plain paths: where a dated entry's file is found.
  std::vector<std::string> libraryTable_;
  ShownMessages shownMessages_;  // what this window has told already: a reload does not repeat it

  QGroupBox* courseNameFrame_;
  QLabel* courseName_;
  QGroupBox* courseFilePathFrame_;
  QLabel* courseFilePath_;
  QGroupBox* courseFileDateFrame_;
  QLabel* courseFileDate_;
  QGroupBox* requiredLibrariesFrame_;
  ListBox* requiredLibraries_;
  QLabel* missingCount_;
  QPushButton* okButton_;
};

}  // namespace fwx
