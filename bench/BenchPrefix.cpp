/*
 * Builds or reuses the one prefix the benchmarks run on, then runs the program's first start over
 * it, so the workspace and player name are those the program leaves. instance() makes it on its
 * first call. The constructor picks the folder, builds the fixture only when system.reg is absent,
 * and ends the whole run on any setup error. The destructor removes only a temporary folder, and
 * only when isFixturePrefix accepts it.
 */
#include "BenchPrefix.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "fixture/PrefixBuilder.h"
#include "session/ColourAndNameFiles.h"
#include "startup/Startup.h"

namespace fwx::bench {
namespace fs = std::filesystem;

void fail(const std::string& what) {
  std::cerr << "benchmark setup failed: " << what << std::endl;
  std::exit(EXIT_FAILURE);
}

BenchPrefix& BenchPrefix::instance() {
  static BenchPrefix prefix;
  return prefix;
}

BenchPrefix::BenchPrefix() {
  const char* given = std::getenv("FWX_BENCH_PREFIX");
  if (given != nullptr && *given != '\0') {
    root_ = fs::absolute(given);
  } else {
    // The steady clock's tick count goes into the folder name, so that a new temporary folder is
    // named apart from earlier ones.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    root_ = fs::temp_directory_path() / ("fwx-bench-prefix-" + std::to_string(now));
    temporary_ = true;
  }
  std::error_code ec;
  if (!fs::exists(root_ / "system.reg", ec)) {
    // A folder holding other files is refused rather than built over.
    if (fs::exists(root_, ec) && !fs::is_empty(root_, ec)) {
      fail(root_.string() + " holds files but no system.reg; give an empty folder or a bench prefix");
    }
    std::cerr << "Building the benchmark prefix in " << root_.string() << " ..." << std::endl;
    try {
      fixture::buildBenchPrefix(root_);
    } catch (const std::exception& error) {
      fail(error.what());
    }
  }

  // What the program does on its first start, and the name the prompt would take.
  const auto machine = freshMachine();
  auto started = runStartup(*machine, workspace_);
  if (!started) fail(started.error().message);
  if (!started->playerName) {
    // Startup found no name, so the default "Benchmark" is written as the name the prompt would
    // have taken.
    if (auto written = writePlayerName(*machine, workspace_, playerName_); !written) fail(written.error().message);
  } else {
    playerName_ = *started->playerName;
  }
}

BenchPrefix::~BenchPrefix() {
  if (!temporary_) return;
  std::error_code ec;
  // The isFixturePrefix check keeps remove_all from deleting a folder that is not a built prefix.
  if (fixture::isFixturePrefix(root_)) fs::remove_all(root_, ec);
}

std::unique_ptr<WineMachine> BenchPrefix::freshMachine() const {
  return std::make_unique<WineMachine>(WinePrefix(root_));
}

}  // namespace fwx::bench
