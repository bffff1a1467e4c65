// Finding the game's prefixes when the program starts with no prefix given: 50 launcher
// prefixes, each with a keen player's 20 MB system.reg. The folders are made once and kept
// ($FWX_BENCH_SCAN_HOME), then every run reads them warm from the page cache. The CPU time is
// the whole process's: the scan shares the prefixes among a few threads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "BenchPrefix.h"
#include "fixture/LauncherHome.h"
#include "platform/files/TextFile.h"
#include "prefixes/GamePrefixScan.h"

namespace fwx::bench {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t kPrefixes = 50;
constexpr const char* kCompleteMarker = ".fwx-scan-home-complete";

// 50 prefixes spread over the launchers' places, each a copy of the benchmark prefix's
// registry (copies, not links, so that the page cache holds 50 files as on a real machine).
// `withoutGame` renames the game's vendor key, so the scan must read every file to its end.
fs::path scanHome(const char* name, bool withoutGame) {
  const char* given = std::getenv("FWX_BENCH_SCAN_HOME");
  const fs::path home = (given != nullptr && *given != '\0' ? fs::path(given) : fs::temp_directory_path()) / name;
  std::error_code ec;
  if (fs::exists(home / kCompleteMarker, ec)) return home;

  std::cerr << "Building " << kPrefixes << " launcher prefixes in " << home.string() << " ..." << std::endl;
  auto hive = readFileBytes(BenchPrefix::instance().root() / "system.reg");
  if (!hive) fail(hive.error().message);
  if (withoutGame) {
    // Same length, so the file keeps its size.
    for (std::size_t at = hive->find("Sierra on-line"); at != std::string::npos;
         at = hive->find("Sierra on-line", at)) {
      hive->replace(at, 14, "Sierra of-line");
    }
  }
  const fixture::Launcher launchers[] = {fixture::Launcher::Winetricks, fixture::Launcher::Lutris,
                                         fixture::Launcher::PlayOnLinux, fixture::Launcher::Bottles,
                                         fixture::Launcher::SteamPlay};
  for (std::size_t n = 0; n < kPrefixes; ++n) {
    const fs::path prefix = fixture::launcherPrefixFolder(home, launchers[n % 5], "golf" + std::to_string(100 + n));
    fs::create_directories(prefix / "drive_c", ec);
    std::ofstream file(prefix / "system.reg", std::ios::binary);
    file.write(hive->data(), static_cast<std::streamsize>(hive->size()));
    if (!file.flush()) fail("cannot write " + (prefix / "system.reg").string());
  }
  std::ofstream(home / kCompleteMarker) << "made by fairwaydex_bench\n";
  return home;
}

void scan(benchmark::State& state, const char* name, bool withoutGame) {
  const fs::path home = scanHome(name, withoutGame);
  const std::size_t expected = withoutGame ? 0 : kPrefixes;
  findGamePrefixes(home);  // warm: the files in the page cache, as at a second start
  for (auto _ : state) {
    const auto found = findGamePrefixes(home);
    if (found.size() != expected) {
      state.SkipWithError("the scan found a wrong number of prefixes");
      break;
    }
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["prefixes"] = static_cast<double>(kPrefixes);
}

// Every prefix holds the game: the scan stops in each file at the game's key.
void BM_PrefixScan_50x20MB(benchmark::State& state) { scan(state, "scan-home", false); }
BENCHMARK(BM_PrefixScan_50x20MB)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// No prefix holds the game: each file is read to its end (the worst case).
void BM_PrefixScan_50x20MB_NoGame(benchmark::State& state) { scan(state, "scan-home-without-game", true); }
BENCHMARK(BM_PrefixScan_50x20MB_NoGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace fwx::bench
