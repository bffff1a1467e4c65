// The inventory the main window runs at every start, RESET, colour change and new name.
#include <benchmark/benchmark.h>

#include "BenchPrefix.h"
#include "inventory/Inventory.h"

namespace fwx::bench {
namespace {

void checkInventory(benchmark::State& state, const Inventory& inventory) {
  if (!inventory.messages.empty()) {
    state.SkipWithError(inventory.messages.front().c_str());
  } else if (inventory.courses.empty() || inventory.libraries.empty()) {
    state.SkipWithError("the inventory found nothing");
  }
  state.counters["courses"] = static_cast<double>(inventory.courses.size());
  state.counters["libraries"] = static_cast<double>(inventory.libraries.size());
}

// Program start: the machine has not read system.reg yet.
void BM_Inventory_FirstRun(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  Inventory inventory;
  for (auto _ : state) {
    const auto machine = prefix.freshMachine();
    inventory = runInventory(*machine, prefix.workspace(), prefix.playerName());
    benchmark::DoNotOptimize(inventory);
  }
  checkInventory(state, inventory);
}
BENCHMARK(BM_Inventory_FirstRun)->Unit(benchmark::kMillisecond);

// RESET, a new colour or a new name: the same machine runs the inventory again.
void BM_Inventory_Again(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  Inventory inventory = runInventory(*machine, prefix.workspace(), prefix.playerName());
  for (auto _ : state) {
    inventory = runInventory(*machine, prefix.workspace(), prefix.playerName());
    benchmark::DoNotOptimize(inventory);
  }
  checkInventory(state, inventory);
}
BENCHMARK(BM_Inventory_Again)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
