// The export of the game's Courses key alone, as the course window makes it at every load.
#include <benchmark/benchmark.h>

#include "BenchPrefix.h"
#include "platform/files/TextFile.h"
#include "platform/registry/KeyExportFile.h"

namespace fwx::bench {
namespace {

void exportCourses(benchmark::State& state, bool freshMachineEachTime) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const std::string windowsFile = prefix.workspace().workFile("C.Crs.reg");
  auto machine = prefix.freshMachine();
  for (auto _ : state) {
    if (freshMachineEachTime) {
      state.PauseTiming();
      machine = prefix.freshMachine();
      state.ResumeTiming();
    }
    const auto exported = exportRegistryKey(*machine, kCoursesKey, windowsFile);
    if (!exported || *exported == KeyPresence::Absent) {
      state.SkipWithError(exported ? "the Courses key was not found" : exported.error().message.c_str());
      break;
    }
  }
  const auto written = readFileBytes(*machine->hostPath(windowsFile));
  state.counters["export_bytes"] = written ? static_cast<double>(written->size()) : 0.0;
}

// With system.reg already read (the course window opened while the program runs).
void BM_ExportCourseKey(benchmark::State& state) { exportCourses(state, false); }
BENCHMARK(BM_ExportCourseKey)->Unit(benchmark::kMillisecond);

// Including the read of system.reg (the first export after a start, or after Wine saved it).
void BM_ExportCourseKey_ReadingHive(benchmark::State& state) { exportCourses(state, true); }
BENCHMARK(BM_ExportCourseKey_ReadingHive)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
