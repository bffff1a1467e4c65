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

#include "courses/ui/LibraryCheckModels.h"
#include "platform/ui/SaveFileDialog.h"

namespace fwx {

struct Session;

// The library check: every installed course checked by the course window's rules on a thread
// of its own, then the courses that lack libraries and the missing libraries, most needed first.
// A double-click on a course asks for its course window; either table can be saved as CSV.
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
  // Saves a table as CSV; `what` names its rows in the title and the note ("the missing libraries").
  void saveTable(const QAbstractItemModel& shown, const QString& what, const QString& suggestedName);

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
  QSortFilterProxyModel* sortedLibraries_;
  QTableView* librariesTable_;
  QPushButton* saveLibrariesButton_;
  QLabel* savedNote_;
  QPushButton* closeButton_;
};

}  // namespace fwx
