#pragma once

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "courses/FetchPlan.h"
#include "courses/ui/LibraryCheckModels.h"
#include "widgets/SaveFileDialog.h"

namespace fwx {

class ListBox;
struct Session;

// The library check: every installed course checked by the course window's rules on a thread
// of its own, then the courses that lack libraries, the missing libraries, most needed first,
// and beside them the fetch plan: which libraries to fetch, in which order, to make the most
// courses playable. A double-click on a course asks for its course window, one on a step of the
// plan tells the courses it makes playable; either table and the plan can be saved as CSV.
class LibraryCheckWindow : public QWidget {
  Q_OBJECT

 public:
  // Runs on the checking thread before each course; tests hold the check here until they cancel.
  using CourseHook = std::function<void(const std::atomic<bool>& cancelRequested)>;

  LibraryCheckWindow(Session& session, std::vector<std::string> installedLibraries, QWidget* parent = nullptr);
  // A check still running is cancelled and waited for.
  ~LibraryCheckWindow() override;

  // Colours the window with the colour number read for this opening and starts the check.
  void load(int textColour);
  bool isChecking() const { return checkThread_ != nullptr; }

  void setSaveFileChooser(SaveFileQuestion chooser) { chooseSaveFile_ = std::move(chooser); }
  void setCourseHookForTesting(CourseHook hook) { courseHook_ = std::move(hook); }

  // How long a check runs before its progress and Cancel are shown: a quick one just shows
  // its result.
  static constexpr int kProgressDelayMs = 250;

 Q_SIGNALS:
  // A double-click on a course: its name (as the main window lists it) and the installed libraries.
  void courseChosen(const std::string& course, const std::vector<std::string>& installedLibraries);
  // The check has ended, finished or cancelled, and the window shows its outcome.
  void checkEnded();

 private:
  struct Run;

  void buildLayout();
  void startCheck();
  void cancelCheck();
  void showProgress();
  void onCheckFinished();
  void onCourseDoubleClicked(const QModelIndex& index);
  // Tells the courses the step in `row` of the plan makes playable; false for no step.
  bool showStepCourses(int row);
  void showPlan(FetchPlan plan);
  // Saves a table as CSV; `what` names its rows in the title and the message ("the missing libraries").
  void saveTable(const QAbstractItemModel& shown, const QString& what, const QString& suggestedName);
  // Saves records (UTF-8) as CSV, as saveTable does.
  void saveRecords(const std::vector<CsvRecord>& records, const QString& what, const QString& suggestedName);

  Session& session_;
  const std::vector<std::string> installedLibraries_;
  SaveFileQuestion chooseSaveFile_;
  CourseHook courseHook_;
  std::shared_ptr<Run> run_;
  QThread* checkThread_ = nullptr;
  QElapsedTimer sinceStart_;
  QTimer progressTimer_;

  QLabel* summary_;
  QWidget* progressPanel_;
  QProgressBar* progressBar_;
  QPushButton* cancelButton_;
  QGroupBox* coursesFrame_;
  CheckedCoursesModel* courses_;
  QSortFilterProxyModel* sortedCourses_;
  QTableView* coursesTable_;
  QPushButton* saveCoursesButton_;
  QGroupBox* librariesFrame_;
  MissingLibrariesModel* libraries_;
  MissingLibrariesSort* sortedLibraries_;
  QTableView* librariesTable_;
  QPushButton* saveLibrariesButton_;
  QGroupBox* planFrame_;
  ListBox* planSteps_;
  QPushButton* savePlanButton_;
  FetchPlan plan_;
  QLabel* savedNote_;
  QPushButton* closeButton_;
};

}  // namespace fwx
