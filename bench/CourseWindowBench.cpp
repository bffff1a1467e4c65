// The course window's load: a fresh export of the Courses key, the course's file found through
// it, the library names of the course file, each classified and dated.
#include <benchmark/benchmark.h>

#include "BenchPrefix.h"
#include "courses/CourseRequirements.h"
#include "inventory/Inventory.h"

namespace fwx::bench {
namespace {

void BM_CourseWindowLoad(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  // The main window has run the inventory (L.List.csv, the installed libraries) before.
  const Inventory inventory = runInventory(*machine, prefix.workspace(), prefix.playerName());
  if (inventory.courses.empty()) fail("the inventory found no courses");

  std::size_t next = 0;
  std::size_t entries = 0;
  for (auto _ : state) {
    // A different course each time, spread over the whole list.
    const std::string& course = inventory.courses[(next++ * 997) % inventory.courses.size()];
    const CourseRequirements loaded = loadCourseRequirements(*machine, prefix.workspace(), course, inventory.libraries);
    if (!loaded.librariesRead || !loaded.messages.empty()) {
      state.SkipWithError(loaded.messages.empty() ? "the course's libraries were not read"
                                                  : loaded.messages.front().text.c_str());
      break;
    }
    entries += loaded.entries.size();
    benchmark::DoNotOptimize(loaded);
  }
  state.counters["libraries_per_course"] =
      benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CourseWindowLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
