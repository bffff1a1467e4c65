#include "prefixes/GamePrefixScan.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "prefixes/GameDetection.h"
#include "prefixes/WinePrefixCheck.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

// What one candidate turned out to be.
struct Verdict {
  bool hasGame = false;
  std::optional<std::string> passedOver;  // why it could not be looked into
};

Verdict judge(const fs::path& root) {
  const PrefixCheck check = inspectWinePrefix(root);
  switch (check.problem) {
    case PrefixProblem::None: break;
    // No registry of its own: a folder of some other kind, not a prefix.
    case PrefixProblem::NotAbsolute:
    case PrefixProblem::Missing:
    case PrefixProblem::NotAFolder:
    case PrefixProblem::NoRegistry: return {};
    default: return {false, describePrefixProblem(root, check)};
  }
  const auto found = prefixHasGame(root);
  if (!found) return {false, found.error().message};
  return {*found == GamePresence::Installed, std::nullopt};
}

}  // namespace

GamePrefixScan scanGamePrefixesAmong(const std::vector<PrefixCandidate>& candidates) {
  std::vector<const PrefixCandidate*> distinct;
  std::set<fs::path> seen;
  for (const auto& candidate : candidates) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(candidate.root, ec);
    if (!ec && seen.insert(canonical).second) distinct.push_back(&candidate);
  }

  // Each registry is read on its own, so a few threads share the prefixes: a player with
  // dozens of prefixes waits on the slowest disk, not on their sum.
  std::vector<Verdict> verdicts(distinct.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t k = next++; k < distinct.size(); k = next++) verdicts[k] = judge(distinct[k]->root);
  };
  const std::size_t helpers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), 4) - 1;
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < std::min(helpers, distinct.size() / 2); ++t) threads.emplace_back(work);
  work();
  for (auto& thread : threads) thread.join();

  GamePrefixScan scan;
  for (std::size_t k = 0; k < distinct.size(); ++k) {
    if (verdicts[k].hasGame) scan.found.push_back(*distinct[k]);
    if (verdicts[k].passedOver) scan.passedOver.push_back({*distinct[k], *verdicts[k].passedOver});
  }
  return scan;
}

GamePrefixScan scanForGamePrefixes(const fs::path& home) { return scanGamePrefixesAmong(candidatePrefixes(home)); }

std::vector<PrefixCandidate> gamePrefixesAmong(const std::vector<PrefixCandidate>& candidates) {
  return scanGamePrefixesAmong(candidates).found;
}

std::vector<PrefixCandidate> findGamePrefixes(const fs::path& home) { return scanForGamePrefixes(home).found; }

}  // namespace fwx
