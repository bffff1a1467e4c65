// One key holding a great many values: the export must stay linear in their number.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/registry/RegistryHive.h"
#include "session/Workspace.h"

namespace fwx::bench {
namespace {

// Builds a hive text with one key that holds `values` lines after its Name line, named Hole0,
// Hole1 and so on, each with the value Green and the same number; for 3 values that is Hole0,
// Hole1, Hole2.
std::string hiveWithOneKeyOfManyValues(std::size_t values) {
  std::string text =
      "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
      "[Software\\\\Sierra on-line\\\\PGAGOLF\\\\3.0\\\\Courses\\\\Crowded] 1767225600\n"
      "\"Name\"=\"Crowded\"\n";
  for (std::size_t k = 0; k < values; ++k) {
    text += "\"Hole" + std::to_string(k) + "\"=\"Green " + std::to_string(k) + "\"\n";
  }
  return text;
}

void BM_ExportKeyOfManyValues(benchmark::State& state) {
  const std::string text = hiveWithOneKeyOfManyValues(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // The parse is inside the timed loop, so each iteration times the parse and the export
    // together.
    const RegistryHive hive = RegistryHive::parse(text);
    const auto exported = hive.exportKey(kCoursesKey);
    // If the key is missing, the run stops at once rather than timing an empty export.
    if (!exported) {
      state.SkipWithError("the Courses key was not found");
      break;
    }
    benchmark::DoNotOptimize(exported->size());
  }
}
// Only one size is run: 100,000 values.
BENCHMARK(BM_ExportKeyOfManyValues)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
