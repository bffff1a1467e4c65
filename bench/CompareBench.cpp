// COMPARE: the courses every player in a game has, over 8 players with 32,767 courses each.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchPrefix.h"
#include "CompareFixture.h"
#include "comparison/Comparison.h"
#include "comparison/PlayerLists.h"

namespace fwx::bench {
namespace {

const std::vector<Lines>& playerLists() { return comparePlayerLists(); }

// The result both methods must give, computed once by the direct search.
const Lines& expectedCommonCourses() {
  static const Lines expected = commonCoursesByDirectSearch(playerLists());
  return expected;
}

// Both methods must give the same courses, duplicates included, in the same order.
void checkResult(benchmark::State& state, const Lines& result, const Lines& expected) {
  if (result != expected) {
    state.SkipWithError("the two comparisons disagree");
    return;
  }
  state.counters["matching"] = static_cast<double>(result.size());
  const std::size_t repeated = result.size() - [&] {
    Lines distinct = result;
    std::sort(distinct.begin(), distinct.end());
    return static_cast<std::size_t>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
  }();
  state.counters["matching_repeats"] = static_cast<double>(repeated);
}

void BM_Compare_CommonCourses(benchmark::State& state) {
  const auto& lists = playerLists();
  expectedCommonCourses();
  Lines result;
  for (auto _ : state) {
    result = commonCourses(lists);
    benchmark::DoNotOptimize(result);
  }
  checkResult(state, result, expectedCommonCourses());
}
BENCHMARK(BM_Compare_CommonCourses)->Unit(benchmark::kMillisecond);

void BM_Compare_DirectSearch(benchmark::State& state) {
  const auto& lists = playerLists();
  Lines result;
  for (auto _ : state) {
    result = commonCoursesByDirectSearch(lists);
    benchmark::DoNotOptimize(result);
  }
  checkResult(state, result, commonCourses(lists));
}
// Seconds a run: a few runs give a steady median.
BENCHMARK(BM_Compare_DirectSearch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// What COMPARE does in the core: read the 8 players' course lists from the list folder, then
// compare. The lists go to a folder of their own, so the stored lists of the prefix stay as
// they are.
void BM_Compare_ReadingLists(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  Workspace workspace = prefix.workspace();
  const std::vector<std::string> players = writeComparePlayerLists(*machine, workspace);
  expectedCommonCourses();
  Lines result;
  for (auto _ : state) {
    // As the main window does it: every file read whole, then its lines looked at in place.
    std::vector<std::string> texts;
    for (const auto& player : players) {
      auto text = readPlayerCourseListText(*machine, workspace, player);
      if (!text) fail(text.error().message);
      texts.push_back(std::move(*text));
    }
    std::vector<LineViews> lists;
    for (const auto& text : texts) lists.push_back(splitLineViews(text));
    result = commonCourses(lists);
    benchmark::DoNotOptimize(result);
  }
  checkResult(state, result, expectedCommonCourses());
}
BENCHMARK(BM_Compare_ReadingLists)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
