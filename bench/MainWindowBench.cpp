// The windows on the offscreen platform. The main window's load: the inventory, then the lists
// filled and the window painted, as the player waits for it at start, RESET, a colour change or
// a new name. The course window's: opened on a course and painted, as after a double-click.
// Who lacks what: opened over the COMPARE benchmark's game and painted, sorted by a column, and
// filtered by a key typed into its filter box.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "BenchPrefix.h"
#include "CompareFixture.h"
#include "courses/ui/CourseWindow.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "program/ui/ProgramWindows.h"
#include "session/Session.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace fwx::bench {
namespace {

// A list of a window, found by its object name as the tests find it.
QListWidget* list(QWidget& window, const char* name) {
  auto* found = window.findChild<QListWidget*>(QString::fromLatin1(name));
  if (found == nullptr) fail(std::string("no list ") + name);
  return found;
}

// A message would mean the load went wrong: keep it to stop the benchmark.
class KeptMessages : public Messages {
 public:
  void show(const std::string& text, const std::string& detail = {}) override {
    shown.push_back(detail.empty() ? text : text + " " + detail);
  }
  std::vector<std::string> shown;
};

// The program's objects over the bench prefix, as main() makes them.
struct Program {
  std::unique_ptr<WineMachine> machine = BenchPrefix::instance().freshMachine();
  KeptMessages messages;
  Session session{*machine, messages};
  ProgramWindows windows{session};
};

void checkLoaded(benchmark::State& state, Program& program) {
  if (!program.messages.shown.empty()) {
    state.SkipWithError(program.messages.shown.front().c_str());
    return;
  }
  MainWindow& form = program.windows.mainWindow();
  if (list(form, "installedCourses")->count() == 0 || list(form, "installedLibraries")->count() == 0) {
    state.SkipWithError("the main window lists no courses or libraries");
    return;
  }
  state.counters["courses"] = list(form, "installedCourses")->count();
  state.counters["libraries"] = list(form, "installedLibraries")->count();
  state.counters["stored_lists"] = list(form, "storedLists")->count();
#ifndef _WIN32
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
#endif
}

// The load again on the open window (RESET, a colour change, a new name).
void BM_MainWindow_FormLoad(benchmark::State& state) {
  Program program;
  if (!program.windows.start()) fail("the program did not start");
  MainWindow& form = program.windows.mainWindow();
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    program.windows.loadMainWindow();
    QApplication::processEvents();  // the lists laid out and painted
  }
  checkLoaded(state, program);
}
BENCHMARK(BM_MainWindow_FormLoad)->Unit(benchmark::kMillisecond);

// The program's start: the windows made, system.reg read, the main window loaded and painted.
void BM_MainWindow_Start(benchmark::State& state) {
  std::unique_ptr<Program> program;
  for (auto _ : state) {
    state.PauseTiming();
    program.reset();
    QApplication::processEvents();
    state.ResumeTiming();
    program = std::make_unique<Program>();
    if (!program->windows.start()) fail("the program did not start");
    QApplication::processEvents();
  }
  checkLoaded(state, *program);
}
BENCHMARK(BM_MainWindow_Start)->Unit(benchmark::kMillisecond);

// A double-click on an installed course: the course window made, loaded and painted. Each time
// another course, spread over the whole list; closing it is not timed.
void BM_CourseWindow_Open(benchmark::State& state) {
  Program program;
  if (!program.windows.start()) fail("the program did not start");
  MainWindow& form = program.windows.mainWindow();
  QApplication::processEvents();
  int next = 0;
  int entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    list(form, "installedCourses")->setCurrentRow((next++ * 997) % list(form, "installedCourses")->count());
    state.ResumeTiming();

    QListWidget* courses = list(form, "installedCourses");
    Q_EMIT courses->itemDoubleClicked(courses->currentItem());
    CourseWindow* window = program.windows.courseWindow();
    if (window == nullptr) fail("the course window did not open");
    QApplication::processEvents();

    state.PauseTiming();
    entries += list(*window, "requiredLibraries")->count();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  if (!program.messages.shown.empty()) state.SkipWithError(program.messages.shown.front().c_str());
  state.counters["libraries_per_course"] =
      benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CourseWindow_Open)->Unit(benchmark::kMillisecond);

// Game > Who Lacks What... with the 8 players of the COMPARE benchmark in the game: their lists
// read, the table built, the window made, filled and painted. Closing it is not timed.
void BM_WhoLacksWhat_Open(benchmark::State& state) {
  Program program;
  if (!program.windows.start()) fail("the program did not start");
  const std::vector<std::string> players = writeComparePlayerLists(*program.machine, program.session.workspace);
  QApplication::processEvents();
  int rows = 0;
  for (auto _ : state) {
    WhoLacksWhatWindow* window = program.windows.openWhoLacksWhatWindow(players);
    if (window == nullptr) break;
    QApplication::processEvents();

    state.PauseTiming();
    auto* table = window->findChild<QTableView*>(QStringLiteral("lacksTable"));
    rows = table != nullptr ? table->model()->rowCount() : 0;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (!program.messages.shown.empty())
    state.SkipWithError(program.messages.shown.front().c_str());
  else if (rows == 0)
    state.SkipWithError("the window shows no courses");
  state.counters["rows"] = rows;
}
BENCHMARK(BM_WhoLacksWhat_Open)->Unit(benchmark::kMillisecond);

// A click on a column's header in that window: sorted and painted again. Each time another
// column (every player, the count, the course), each in turn ascending and descending.
void BM_WhoLacksWhat_SortColumn(benchmark::State& state) {
  Program program;
  if (!program.windows.start()) fail("the program did not start");
  const std::vector<std::string> players = writeComparePlayerLists(*program.machine, program.session.workspace);
  WhoLacksWhatWindow* window = program.windows.openWhoLacksWhatWindow(players);
  if (window == nullptr) fail(program.messages.shown.empty() ? "no window" : program.messages.shown.front());
  auto* table = window->findChild<QTableView*>(QStringLiteral("lacksTable"));
  if (table == nullptr) fail("no table");
  QApplication::processEvents();
  const int columns = table->model()->columnCount();
  int next = 0;
  for (auto _ : state) {
    const int column = (next + 1) % columns;  // the course column last
    table->sortByColumn(column, (next / columns) % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    QApplication::processEvents();
    ++next;
  }
  state.counters["rows"] = table->model()->rowCount();
}
BENCHMARK(BM_WhoLacksWhat_SortColumn)->Unit(benchmark::kMillisecond);

// One key typed into that window's filter box: the table filtered, its count and the table
// painted again. Each time in turn "1" and Backspace (all courses come back). The courses
// holding a 1 (numbered courses of a series) lie scattered through the table in name order:
// more than half of them stay, the others go in thousands of separate runs, the hardest case
// for a filter that takes rows away run by run. Between keys, untimed, the box waits out its
// pause after typing, so every key is one typed after a pause, which answers at once.
void filterKeys(benchmark::State& state, const std::vector<Lines>& lists) {
  Program program;
  if (!program.windows.start()) fail("the program did not start");
  const std::vector<std::string> players = writePlayerLists(*program.machine, program.session.workspace, lists);
  WhoLacksWhatWindow* window = program.windows.openWhoLacksWhatWindow(players);
  if (window == nullptr) fail(program.messages.shown.empty() ? "no window" : program.messages.shown.front());
  auto* table = window->findChild<QTableView*>(QStringLiteral("lacksTable"));
  auto* box = window->findChild<QLineEdit*>(QStringLiteral("filterBox"));
  if (table == nullptr || box == nullptr) fail("no table or no filter box");
  auto* pause = window->findChild<QTimer*>(QStringLiteral("filterPause"));
  QApplication::processEvents();
  const QAbstractItemModel& shown = *table->model();
  const int all = shown.rowCount();
  int withOne = 0;
  for (int row = 0; row < all; ++row)
    withOne += shown.index(row, 0).data().toString().contains(QLatin1Char('1')) ? 1 : 0;

  const auto type = [box](Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
  };
  bool typed = false;
  int wrong = 0;
  for (auto _ : state) {
    if (typed) {
      type(Qt::Key_Backspace, {});
    } else {
      type(Qt::Key_1, QStringLiteral("1"));
    }
    QApplication::processEvents();

    state.PauseTiming();
    typed = !typed;
    while (pause != nullptr && pause->isActive()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (shown.rowCount() != (typed ? withOne : all)) ++wrong;
    state.ResumeTiming();
  }
  if (wrong > 0) state.SkipWithError("a key left the table with other rows than it asks for");
  if (!program.messages.shown.empty()) state.SkipWithError(program.messages.shown.front().c_str());
  state.counters["rows"] = all;
  state.counters["rows_with_a_1"] = withOne;
}

void BM_WhoLacksWhat_FilterKey_8x32767(benchmark::State& state) { filterKeys(state, comparePlayerLists()); }
BENCHMARK(BM_WhoLacksWhat_FilterKey_8x32767)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WhoLacksWhat_FilterKey_2x25000(benchmark::State& state) { filterKeys(state, twoPlayerLists(25'000)); }
BENCHMARK(BM_WhoLacksWhat_FilterKey_2x25000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WhoLacksWhat_FilterKey_2x100000(benchmark::State& state) { filterKeys(state, twoPlayerLists(100'000)); }
BENCHMARK(BM_WhoLacksWhat_FilterKey_2x100000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace fwx::bench
