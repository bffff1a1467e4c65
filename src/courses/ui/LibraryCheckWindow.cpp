/*
 * Runs the library check on a thread of its own and shows its outcome: two sortable tables over
 * the check models, the fetch plan as a list, and a CSV save for each. startCheck reads the
 * machine's input on the interface thread and hands the thread a shared Run. A 50 ms timer reads
 * the Run's progress counters. onCheckFinished, reached through the thread's finished signal,
 * moves the report and plan out of the Run and fills the models. checkThread_ is non-null from the
 * start of a check until its finish is handled, and every start, cancel, progress and teardown
 * step checks it, so only one check runs at a time.
 */
#include "courses/ui/LibraryCheckWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "appearance/ui/TextColour.h"
#include "courses/LibraryCheck.h"
#include "platform/files/TextFile.h"
#include "session/ColourAndNameFiles.h"
#include "session/Session.h"
#include "text/CsvText.h"
#include "widgets/DialogKeys.h"
#include "widgets/ListBox.h"
#include "widgets/LocalFile.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"
#include "widgets/ReportTable.h"

namespace fwx {

// What the checking thread and the window share; the thread keeps it alive as long as it runs.
struct LibraryCheckWindow::Run {
  // Live between the threads: the timer reads the counters with load() while the check updates
  // them, and the window sets cancelRequested.
  LibraryCheckProgress progress;
  // Written by the thread; the window reads it only after finished arrives and wait() has
  // returned.
  LibraryCheckReport report;
  // Built only when the check was not cancelled, so a cancelled run leaves it empty.
  FetchPlan plan;
};

namespace {

// Sorting is enabled on the view, which sorts through the proxy it is given. Single selection
// keeps one current row for a double-click or Enter.
QTableView* sortableTable(QAbstractItemModel* shown, QWidget* parent) {
  auto* table = new QTableView(parent);
  table->setModel(shown);
  table->setSortingEnabled(true);
  setUpReportTable(table);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

// Every column compares by kSortRole, with letter case ignored. The courses' count column returns
// numbers for that role, so it sorts numerically without a custom lessThan.
QSortFilterProxyModel* sorted(QAbstractItemModel* source, QObject* parent) {
  auto* proxy = new QSortFilterProxyModel(parent);
  proxy->setSourceModel(source);
  proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
  proxy->setSortRole(kSortRole);
  return proxy;
}

}  // namespace

// Members are built in the header's declaration order. Each parent (progressPanel_, the frames)
// and each proxy's source must therefore be declared before whatever is built from it.
LibraryCheckWindow::LibraryCheckWindow(Session& session, std::vector<std::string> installedLibraries, QWidget* parent)
    : QWidget(parent),
      session_(session),
      installedLibraries_(std::move(installedLibraries)),
      chooseSaveFile_(saveFileDialog(QStringLiteral("CSV files (*.csv)"))),
      summary_(plainText(named(new QLabel(this), "summary"))),
      progressPanel_(named(new QWidget(this), "progressPanel")),
      progressBar_(named(new QProgressBar(progressPanel_), "progressBar")),
      cancelButton_(named(new QPushButton(QStringLiteral("Cancel"), progressPanel_), "cancelButton")),
      coursesFrame_(named(new QGroupBox(QStringLiteral("Courses That Lack Libraries"), this), "coursesFrame")),
      courses_(new CheckedCoursesModel(this)),
      sortedCourses_(sorted(courses_, this)),
      coursesTable_(named(sortableTable(sortedCourses_, coursesFrame_), "coursesTable")),
      saveCoursesButton_(named(new QPushButton(kSaveCommand, coursesFrame_), "saveCoursesButton")),
      librariesFrame_(
          named(new QGroupBox(QStringLiteral("Missing Libraries, Most Needed First"), this), "librariesFrame")),
      libraries_(new MissingLibrariesModel(this)),
      sortedLibraries_(new MissingLibrariesSort(libraries_, this)),
      librariesTable_(named(sortableTable(sortedLibraries_, librariesFrame_), "librariesTable")),
      saveLibrariesButton_(named(new QPushButton(kSaveCommand, librariesFrame_), "saveLibrariesButton")),
      planFrame_(named(new QGroupBox(QStringLiteral("Fetch plan"), this), "planFrame")),
      planSteps_(named(new ListBox(ListBox::Order::AsAdded, planFrame_), "planSteps")),
      savePlanButton_(named(new QPushButton(kSaveCommand, planFrame_), "savePlanButton")),
      savedNote_(plainText(named(new QLabel(this), "savedNote"))),
      closeButton_(named(new QPushButton(QStringLiteral("Close"), this), "closeButton")) {
  setObjectName(QStringLiteral("libraryCheckWindow"));
  setWindowTitle(QStringLiteral("Library Check"));
  coursesTable_->setToolTip(QStringLiteral("Double click on a course to see its library files."));
  // The courses by name; the libraries in their ranking.
  coursesTable_->sortByColumn(CheckedCoursesModel::CourseColumn, Qt::AscendingOrder);
  // Descending by count, with the proxy's tie-break on rank, gives the ranking itself.
  librariesTable_->sortByColumn(MissingLibrariesModel::CoursesColumn, Qt::DescendingOrder);
  summary_->setWordWrap(true);
  saveCoursesButton_->setToolTip(QStringLiteral("Saves the courses that lack libraries as a CSV file"));
  saveLibrariesButton_->setToolTip(QStringLiteral("Saves the missing libraries as a CSV file"));
  planFrame_->setToolTip(QStringLiteral("The libraries to fetch, in this order, to make the most courses playable"));
  planSteps_->setToolTip(QStringLiteral("Double click on a step to see the courses it makes playable."));
  savePlanButton_->setToolTip(QStringLiteral("Saves the fetch plan as a CSV file"));
  savedNote_->setWordWrap(true);
  savedNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  buildLayout();
  // Stays hidden until a check has run longer than kProgressDelayMs.
  progressPanel_->hide();
  // The timer polls the thread's counters every 50 ms; the thread itself never touches a widget.
  progressTimer_.setInterval(50);
  connect(&progressTimer_, &QTimer::timeout, this, &LibraryCheckWindow::showProgress);
  connect(cancelButton_, &QPushButton::clicked, this, &LibraryCheckWindow::cancelCheck);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  giveDialogKeys(*this, closeButton_, closeButton_);
  connect(coursesTable_, &QTableView::doubleClicked, this, &LibraryCheckWindow::onCourseDoubleClicked);
  // Acts as a double-click on the current row and returns whether any row was current.
  openOnEnter(*coursesTable_, [this] {
    const QModelIndex current = coursesTable_->currentIndex();
    onCourseDoubleClicked(current);
    return current.isValid();
  });
  connect(planSteps_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { showStepCourses(planSteps_->row(item)); });
  // Returns false when the selected row is no step of the plan.
  openOnEnter(*planSteps_, [this] { return showStepCourses(planSteps_->selectedRow()); });
  connect(savePlanButton_, &QPushButton::clicked, this, [this] {
    std::vector<CsvRecord> records = fetchPlanRecords(plan_);
    // Saved as the window shows the text, like the tables.
    for (auto& record : records) {
      // Each UTF-8 field is passed through toQt and back, so the file holds the text as the list
      // shows it.
      for (auto& field : record) field = toQt(GameText{field}).toStdString();
    }
    saveRecords(records, QStringLiteral("the fetch plan"), QStringLiteral("Fetch plan.csv"));
  });
  connect(saveCoursesButton_, &QPushButton::clicked, this, [this] {
    // The proxy is saved rather than the model, so the file keeps the order the user sorted.
    saveTable(*sortedCourses_, QStringLiteral("the courses that lack libraries"),
              QStringLiteral("Courses lacking libraries.csv"));
  });
  connect(saveLibrariesButton_, &QPushButton::clicked, this, [this] {
    saveTable(*sortedLibraries_, QStringLiteral("the missing libraries"), QStringLiteral("Missing libraries.csv"));
  });
}

// A QThread must not be deleted while it runs. A running check is therefore told to cancel and
// waited for before it is deleted.
LibraryCheckWindow::~LibraryCheckWindow() {
  if (checkThread_ != nullptr) {
    run_->progress.cancelRequested = true;
    checkThread_->wait();
    delete checkThread_;
  }
}

void LibraryCheckWindow::buildLayout() {
  auto* progress = new QHBoxLayout(progressPanel_);
  progress->setContentsMargins(0, 0, 0, 0);
  progress->addWidget(progressBar_, 1);
  progress->addWidget(cancelButton_);

  // Each of the three frames gets its list, stretched, above a right-aligned Save button.
  for (auto [frame, list, save] :
       {std::tuple<QGroupBox*, QWidget*, QPushButton*>{coursesFrame_, coursesTable_, saveCoursesButton_},
        {librariesFrame_, librariesTable_, saveLibrariesButton_},
        {planFrame_, planSteps_, savePlanButton_}}) {
    auto* inside = new QVBoxLayout(frame);
    inside->addWidget(list, 1);
    inside->addWidget(save, 0, Qt::AlignRight);
  }
  // The plan beside the missing libraries it orders.
  auto* libraries = new QHBoxLayout;
  // The libraries take three parts of the row's width and the plan takes two.
  libraries->addWidget(librariesFrame_, 3);
  libraries->addWidget(planFrame_, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(progressPanel_);
  // The courses take three parts of the height and the libraries row takes two.
  layout->addWidget(coursesFrame_, 3);
  layout->addLayout(libraries, 2);
  layout->addWidget(savedNote_);
  layout->addWidget(closeButton_, 0, Qt::AlignHCenter);
  resize(880, 620);
}

void LibraryCheckWindow::load(int textColour) {
  // The colour is applied before the check starts, so it is in place for the "Checking" summary.
  applyTextColour({summary_, coursesFrame_, librariesFrame_, planFrame_, savedNote_}, textColour);
  startCheck();
}

void LibraryCheckWindow::startCheck() {
  // A call made while a check is running does nothing.
  if (checkThread_ != nullptr) return;
  // Earlier results are cleared and the save buttons are disabled, so nothing stale can be saved
  // while the new check runs; showPlan({}) disables the plan's button.
  courses_->setCourses({});
  libraries_->setLibraries({});
  showPlan({});
  saveCoursesButton_->setEnabled(false);
  saveLibrariesButton_->setEnabled(false);
  savedNote_->clear();
  summary_->setText(QStringLiteral("Checking the installed courses..."));
  cancelButton_->setEnabled(true);

  // A fresh Run for each check. The thread's lambda holds its own shared copy, so the Run outlives
  // run_.reset().
  run_ = std::make_shared<Run>();
  if (courseHook_) {
    // The hook reaches the Run through a raw pointer. That pointer stays valid while the thread's
    // lambda holds its shared copy.
    run_->progress.beforeEachCourse = [hook = courseHook_, run = run_.get()] { hook(run->progress.cancelRequested); };
  }
  // What the check reads of the machine is read here, on the interface thread that owns the
  // machine; the thread gets it as its own const copy and touches nothing of the machine or of
  // this window.
  checkThread_ = QThread::create(
      [run = run_, input = exportAndReadLibraryCheckInput(session_.machine, session_.workspace, installedLibraries_)] {
        run->report = runLibraryCheck(input, run->progress);
        // A cancelled check builds no plan.
        if (!run->report.cancelled) run->plan = planFetches(run->report.listedCourses);
      });
  // Because the receiver is this window, finished is delivered on the interface thread, where the
  // results are taken out.
  connect(checkThread_, &QThread::finished, this, &LibraryCheckWindow::onCheckFinished);
  // sinceStart_ times the delay before the progress panel may appear.
  sinceStart_.start();
  progressTimer_.start();
  checkThread_->start();
}

void LibraryCheckWindow::cancelCheck() {
  if (checkThread_ == nullptr) return;
  // This only asks. The thread stops at its own pace, and onCheckFinished still runs and reports
  // the cancel.
  run_->progress.cancelRequested = true;
  cancelButton_->setEnabled(false);
  summary_->setText(QStringLiteral("Cancelling..."));
}

void LibraryCheckWindow::showProgress() {
  // Nothing is shown during the first kProgressDelayMs, 250 ms.
  if (checkThread_ == nullptr || sinceStart_.elapsed() < kProgressDelayMs) return;
  const auto total = run_->progress.coursesTotal.load();
  const auto done = run_->progress.coursesDone.load();
  // Until the export is read the number of courses is not known: a busy bar.
  progressBar_->setRange(0, static_cast<int>(total));
  // Once the total is known, say 160, a count of 40 done fills a quarter of the bar.
  progressBar_->setValue(static_cast<int>(done));
  progressPanel_->show();
}

void LibraryCheckWindow::onCheckFinished() {
  // Ignores a second delivery after the thread has been deleted.
  if (checkThread_ == nullptr) return;
  // wait() ensures the thread has ended before it is deleted and its results are read.
  checkThread_->wait();
  delete checkThread_;
  checkThread_ = nullptr;
  progressTimer_.stop();
  progressPanel_->hide();

  // The report, plan and total are taken out before run_ is reset.
  LibraryCheckReport report = std::move(run_->report);
  FetchPlan plan = std::move(run_->plan);
  const std::size_t total = run_->progress.coursesTotal;
  run_.reset();
  if (report.cancelled) {
    // A cancelled check fills no table; the summary tells how far it got, for example "after 12 of
    // 80 courses".
    summary_->setText(QStringLiteral("Check cancelled after %1 of %2 courses.").arg(report.coursesChecked).arg(total));
    Q_EMIT checkEnded();
    return;
  }
  summary_->setText(QString::fromStdString(
      libraryCheckSummary(report.coursesNeedingLibraries, report.coursesChecked, report.missingLibraries.size())));
  courses_->setCourses(std::move(report.listedCourses));
  libraries_->setLibraries(std::move(report.missingLibraries));
  // Each Save button is enabled only when its table has rows.
  saveCoursesButton_->setEnabled(courses_->rowCount() > 0);
  saveLibrariesButton_->setEnabled(libraries_->rowCount() > 0);
  showPlan(std::move(plan));
  // Columns are fitted after the models are filled, so the widths follow the new text.
  fitReportColumns(coursesTable_);
  fitReportColumns(librariesTable_);
  session_.messages.showAll(report.messages);
  // Emitted on both outcomes, once the window shows the result.
  Q_EMIT checkEnded();
}

void LibraryCheckWindow::onCourseDoubleClicked(const QModelIndex& index) {
  if (!index.isValid()) return;
  // The view's index belongs to the sort proxy. It is mapped to the model's row, or a sorted table
  // would name the wrong course.
  const QModelIndex source = sortedCourses_->mapToSource(index);
  Q_EMIT courseChosen(courses_->course(source.row()).name.bytes, installedLibraries_);
}

// The plan is kept so that the list rows, the step lookups and the plan's CSV save all use the
// same steps. Steps are numbered from 1.
void LibraryCheckWindow::showPlan(FetchPlan plan) {
  plan_ = std::move(plan);
  Lines steps;
  steps.reserve(plan_.steps.size());
  for (std::size_t step = 0; step < plan_.steps.size(); ++step) {
    steps.push_back(fetchStepText(step + 1, plan_.steps[step]));
  }
  planSteps_->setLines(steps);
  savePlanButton_->setEnabled(!plan_.steps.empty());
}

bool LibraryCheckWindow::showStepCourses(int row) {
  // A negative row, or one past the last step, returns false without a message.
  if (row < 0 || static_cast<std::size_t>(row) >= plan_.steps.size()) return false;
  const auto step = static_cast<std::size_t>(row);
  session_.messages.show(fetchStepCoursesText(step + 1, plan_.steps[step]));
  return true;
}

void LibraryCheckWindow::saveTable(const QAbstractItemModel& shown, const QString& what, const QString& suggestedName) {
  saveRecords(shownRecords(shown), what, suggestedName);
}

void LibraryCheckWindow::saveRecords(const std::vector<CsvRecord>& records, const QString& what,
                                     const QString& suggestedName) {
  const QString chosen = chooseSaveFile_(this, QStringLiteral("Save %1").arg(what), suggestedSavePath(suggestedName));
  // An empty choice writes nothing and leaves the note as it was.
  if (chosen.isEmpty()) return;
  // On a failed write the note is cleared, so no earlier confirmation stays beside the error.
  if (const Status saved = writeFileAtomically(localFilePath(chosen), csvText(records)); !saved) {
    savedNote_->clear();
    session_.messages.show("The table cannot be saved as " + fromQt(chosen).bytes + ".", saved.error().message);
    return;
  }
  // The note names what was saved and where.
  savedNote_->setText(savedConfirmation(what, chosen));
}

}  // namespace fwx
