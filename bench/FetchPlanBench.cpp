// The fetch plan over a large gap: 5,000 courses, each lacking 1 to 20 of 2,000 libraries, a
// few libraries lacked by many courses and most by a few. The heap's plan against the plain
// recount of every library's gain before each step; both must give the same plan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "courses/FetchPlan.h"

namespace fwx::bench {
namespace {

constexpr std::size_t kCourses = 5000;
constexpr std::size_t kLibraries = 2000;
constexpr std::size_t kMostMissing = 20;

const std::vector<CheckedCourse>& coursesLacking() {
  static const std::vector<CheckedCourse> courses = [] {
    std::mt19937 random(31);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CheckedCourse> made(kCourses);
    for (std::size_t course = 0; course < kCourses; ++course) {
      made[course].name = "Course " + std::to_string(course + 1);
      const std::size_t missing = 1 + random() % kMostMissing;
      while (made[course].missingLibraries.size() < missing) {
        // The square skews the choice towards the first libraries.
        const double skewed = unit(random) * unit(random);
        const std::string name = "Library " + std::to_string(static_cast<std::size_t>(skewed * kLibraries) + 1);
        auto& names = made[course].missingLibraries;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      }
      made[course].missingCount = missing;
    }
    return made;
  }();
  return courses;
}

void checkPlan(benchmark::State& state, const FetchPlan& plan) {
  if (plan.steps.empty() || plan.steps.back().playableAfter != kCourses) {
    state.SkipWithError("the plan does not make every course playable");
  } else if (plan != planFetchesByRecount(coursesLacking())) {
    state.SkipWithError("the plan differs from the recount's");
  }
  state.counters["steps"] = static_cast<double>(plan.steps.size());
  state.counters["first step"] = plan.steps.empty() ? 0.0 : static_cast<double>(plan.steps.front().completes.size());
}

void BM_FetchPlan(benchmark::State& state) {
  const auto& courses = coursesLacking();
  FetchPlan plan;
  for (auto _ : state) {
    plan = planFetches(courses);
    benchmark::DoNotOptimize(plan);
  }
  checkPlan(state, plan);
}
BENCHMARK(BM_FetchPlan)->Unit(benchmark::kMillisecond);

void BM_FetchPlan_Recount(benchmark::State& state) {
  const auto& courses = coursesLacking();
  FetchPlan plan;
  for (auto _ : state) {
    plan = planFetchesByRecount(courses);
    benchmark::DoNotOptimize(plan);
  }
  state.counters["steps"] = static_cast<double>(plan.steps.size());
}
BENCHMARK(BM_FetchPlan_Recount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
