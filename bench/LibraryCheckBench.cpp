// The library check over the whole collection: one export of the Courses key, then every
// course's file header read and its libraries classified by the course window's rules. Warm:
// the files in the system's cache, as on a second check. Cold: the cache dropped first, as
// after a reboot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchPrefix.h"
#include "courses/LibraryCheck.h"
#include "inventory/Inventory.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fwx::bench {
namespace {

// The collection's figures: every tenth course lacks one library of its own.
constexpr std::size_t kCourses = 5000;
constexpr std::size_t kCoursesLacking = 500;

// The whole system's file cache dropped, where this account may (root, and the kernel lets
// it); otherwise each file of the prefix is dropped from the cache one by one. Says which.
std::string dropFileCache(const std::filesystem::path& prefix) {
#ifndef _WIN32
  ::sync();
  if (std::ofstream drop("/proc/sys/vm/drop_caches"); drop && (drop << "3").flush()) return "drop_caches";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix)) {
    if (!entry.is_regular_file()) continue;
    const int file = ::open(entry.path().c_str(), O_RDONLY);
    if (file < 0) continue;
    ::posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    ::close(file);
  }
  return "posix_fadvise";
#else
  (void)prefix;
  return "none";
#endif
}

void checkReport(benchmark::State& state, const LibraryCheckReport& report) {
  if (report.coursesChecked != kCourses || report.coursesNeedingLibraries != kCoursesLacking ||
      report.missingLibraries.size() != kCoursesLacking || !report.messages.empty()) {
    state.SkipWithError(("the check found " + std::to_string(report.coursesNeedingLibraries) + " of " +
                         std::to_string(report.coursesChecked) + " courses lacking libraries")
                            .c_str());
  }
}

void BM_LibraryCheck_Warm(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  const Inventory inventory = runInventory(*machine, prefix.workspace(), prefix.playerName());
  LibraryCheckReport report;
  for (auto _ : state) {
    LibraryCheckProgress progress;
    report =
        runLibraryCheck(exportAndReadLibraryCheckInput(*machine, prefix.workspace(), inventory.libraries), progress);
    benchmark::DoNotOptimize(report);
  }
  checkReport(state, report);
  state.counters["courses"] = static_cast<double>(report.coursesChecked);
}
BENCHMARK(BM_LibraryCheck_Warm)->Unit(benchmark::kMillisecond);

void BM_LibraryCheck_Cold(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const Inventory inventory = runInventory(*prefix.freshMachine(), prefix.workspace(), prefix.playerName());
  LibraryCheckReport report;
  std::string how;
  for (auto _ : state) {
    state.PauseTiming();
    // A machine that has read nothing yet, over files that are not in the cache.
    const auto machine = prefix.freshMachine();
    how = dropFileCache(prefix.root());
    state.ResumeTiming();
    LibraryCheckProgress progress;
    report =
        runLibraryCheck(exportAndReadLibraryCheckInput(*machine, prefix.workspace(), inventory.libraries), progress);
    benchmark::DoNotOptimize(report);
  }
  checkReport(state, report);
  state.SetLabel("cache dropped by " + how);
}
// Each drop costs the whole machine its cache: a few are enough.
BENCHMARK(BM_LibraryCheck_Cold)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace fwx::bench
