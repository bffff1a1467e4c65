// COMPARE: the courses every player in a game has, over 8 players with 32,767 courses each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <system_error>

#include "BenchPrefix.h"
#include "mainwindow/Comparison.h"
#include "mainwindow/PlayerLists.h"

namespace fwx::bench {
namespace {

constexpr std::size_t kPlayers = 8;
constexpr std::size_t kCoursesEach = 32'767;
constexpr std::size_t kCoursePool = 36'000;  // every list holds most of these
constexpr std::size_t kRepeatsEach = 700;    // courses a list holds twice

// Course names of varied length, as players name them; the same seed gives the same lists.
std::vector<std::string> coursePool() {
  static const char* const kPlaces[] = {"Pebble Creek", "St Aldous",   "Harbour Town", "Mossy Oak",
                                        "Whistling Pines", "Kingsbarn Links", "Red Rock", "Old Mill",
                                        "Cypress Bay", "Eagle Ridge"};
  static const char* const kKinds[] = {" Golf Club", " Links",    " Country Club",
                                       "",           " National", " (Fantasy)"};
  std::vector<std::string> pool;
  pool.reserve(kCoursePool);
  char text[96];
  for (std::size_t n = 0; n < kCoursePool; ++n) {
    std::snprintf(text, sizeof text, "%s%s %zu", kPlaces[n % 10], kKinds[(n / 10) % 6], n);
    pool.emplace_back(text);
  }
  return pool;
}

// Each player has a random share of the pool, some courses twice, in his own order.
const std::vector<Lines>& playerLists() {
  static const std::vector<Lines> lists = [] {
    const std::vector<std::string> pool = coursePool();
    std::mt19937 random(20240611);
    std::vector<Lines> made;
    for (std::size_t p = 0; p < kPlayers; ++p) {
      Lines list = pool;
      std::shuffle(list.begin(), list.end(), random);
      list.resize(kCoursesEach - kRepeatsEach);
      for (std::size_t r = 0; r < kRepeatsEach; ++r) {
        list.push_back(list[random() % (kCoursesEach - kRepeatsEach)]);
      }
      std::shuffle(list.begin(), list.end(), random);
      // Copied in order, so the texts lie in memory as a list read from its file does.
      made.emplace_back(list.begin(), list.end());
    }
    return made;
  }();
  return lists;
}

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
  workspace.listFolder = "C:\\Tarvesk PGA Compare Bench\\";
  std::vector<std::string> players;
  for (std::size_t p = 0; p < kPlayers; ++p) {
    players.push_back("Player" + std::to_string(p + 1));
    const auto path = machine->hostPath(workspace.playerCourseList(players.back()));
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    if (auto written = writeTextLines(*path, playerLists()[p]); !written) fail(written.error());
  }
  expectedCommonCourses();
  Lines result;
  for (auto _ : state) {
    // As the main window does it: every file read whole, then its lines looked at in place.
    std::vector<std::string> texts;
    for (const auto& player : players) {
      auto text = readPlayerCourseListText(*machine, workspace, player);
      if (!text) fail(text.error());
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
