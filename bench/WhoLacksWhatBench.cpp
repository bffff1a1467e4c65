// Who lacks what in the core: the table over the COMPARE benchmark's 8 lists of 32,767 courses.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "CompareFixture.h"
#include "comparison/Comparison.h"
#include "lacks/WhoLacksWhat.h"

namespace fwx::bench {
namespace {

void BM_WhoLacksWhat_Table(benchmark::State& state) {
  std::vector<LineViews> lists;
  for (const auto& list : comparePlayerLists()) lists.emplace_back(list.begin(), list.end());
  LacksTable table;
  for (auto _ : state) {
    table = lacksTableOf(lists);
    benchmark::DoNotOptimize(table);
  }
  // The courses in common are COMPARE's result counted once each.
  Lines compared = commonCourses(comparePlayerLists());
  std::sort(compared.begin(), compared.end());
  compared.erase(std::unique(compared.begin(), compared.end()), compared.end());
  if (table.commonCourses.size() != compared.size()) state.SkipWithError("the courses in common differ from COMPARE's");
  state.counters["rows"] = static_cast<double>(table.courses.size());
  state.counters["in_common"] = static_cast<double>(table.commonCourses.size());
}
BENCHMARK(BM_WhoLacksWhat_Table)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
