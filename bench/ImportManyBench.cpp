// Thousands of received lists at once, as a player drops a folder's worth on the main window:
// 5,000 small lists imported through the main window's import (its progress, the stored lists
// read again, the summary), with the longest time the window went without an event-loop turn.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "BenchPrefix.h"
#include "mainwindow/ui/MainWindow.h"
#include "program/ui/ProgramWindows.h"
#include "session/Session.h"

namespace fwx::bench {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLists = 5'000;

class NoMessages : public Messages {
 public:
  void show(const std::string&, const std::string&) override {}
};

// The received files, made once beside the prefix: a few courses each, CR LF.
QStringList receivedFiles(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  QStringList files;
  for (int n = 0; n < kLists; ++n) {
    const fs::path file = folder / ("Friend" + std::to_string(n) + ".Course.List.csv");
    if (!fs::exists(file)) {
      std::ofstream(file, std::ios::binary) << "Pebble Creek\r\nSt Aldous Golf Club " << n << "\r\nRed Rock\r\n";
    }
    files << QString::fromStdString(file.string());
  }
  return files;
}

// The longest wait between two turns of the event loop while `work` runs: a timer due at every
// turn stamps each one, the start and the end of the work count as turns.
template <class Work>
Clock::duration longestStall(Work&& work) {
  Clock::time_point last = Clock::now();
  Clock::duration longest{};
  QTimer turns;
  QObject::connect(&turns, &QTimer::timeout, [&] {
    const Clock::time_point now = Clock::now();
    longest = std::max(longest, now - last);
    last = now;
  });
  turns.start(0);
  work();
  turns.stop();
  return std::max(longest, Clock::now() - last);
}

void BM_Import_5000SmallLists(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  NoMessages messages;
  Session session{*machine, messages};
  ProgramWindows windows{session};
  if (!windows.start()) fail("the program did not start");
  const QStringList files = receivedFiles(prefix.root() / "received-many");
  const fs::path listFolder = *machine->hostPath(prefix.workspace().listFolder);
  Clock::duration stall{};
  for (auto _ : state) {
    stall = std::max(stall, longestStall([&] { windows.importReceivedLists(files); }));
    state.PauseTiming();
    // Every list stored: a figure for an import that stored nothing would measure nothing.
    for (int n = 0; n < kLists; ++n) {
      std::error_code ec;
      if (!fs::remove(listFolder / ("Friend" + std::to_string(n) + ".Course.List.csv"), ec)) {
        fail("list " + std::to_string(n) + " was not stored");
      }
    }
    windows.mainWindow().refreshStoredLists();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["lists"] = kLists;
  state.counters["longest_stall_ms"] = std::chrono::duration<double, std::milli>(stall).count();
}
BENCHMARK(BM_Import_5000SmallLists)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace fwx::bench
