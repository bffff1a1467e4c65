// The library check as the player runs it: the program started on the collection, Game >
// Library Check... chosen, the check run on its thread and both tables filled and painted. Its
// own program, so that the peak memory it reports is that of this one road through the program.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "BenchPrefix.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "program/ui/ProgramWindows.h"
#include "session/Session.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace fwx::bench {
namespace {

class KeptMessages : public Messages {
 public:
  void show(const std::string& text, const std::string& detail = {}) override {
    shown.push_back(detail.empty() ? text : text + " " + detail);
  }
  std::vector<std::string> shown;
};

void BM_LibraryCheck_Window(benchmark::State& state) {
  const auto machine = BenchPrefix::instance().freshMachine();
  KeptMessages messages;
  Session session{*machine, messages};
  ProgramWindows windows{session};
  if (!windows.start()) fail("the program did not start");
  QApplication::processEvents();
  auto* action = windows.mainWindow().findChild<QAction*>(QStringLiteral("libraryCheckAction"));
  if (action == nullptr) fail("the main window has no Library Check");
  int listed = 0;
  for (auto _ : state) {
    action->trigger();
    LibraryCheckWindow* window = windows.libraryCheckWindow();
    if (window == nullptr) fail("the library check did not open");
    while (window->isChecking()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QApplication::processEvents();  // the tables laid out and painted

    state.PauseTiming();
    listed = window->findChild<QTableView*>(QStringLiteral("coursesTable"))->model()->rowCount();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  if (!messages.shown.empty()) state.SkipWithError(messages.shown.front().c_str());
  if (listed != 500) state.SkipWithError("the check did not list the 500 courses that lack a library");
  state.counters["courses_listed"] = listed;
#ifndef _WIN32
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
#endif
}
BENCHMARK(BM_LibraryCheck_Window)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
