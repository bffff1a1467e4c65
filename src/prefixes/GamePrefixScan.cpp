#include "prefixes/GamePrefixScan.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <system_error>
#include <thread>

#include "prefixes/GameDetection.h"

namespace fwx {
namespace fs = std::filesystem;

std::vector<PrefixCandidate> gamePrefixesAmong(const std::vector<PrefixCandidate>& candidates) {
  std::vector<const PrefixCandidate*> distinct;
  std::set<fs::path> seen;
  for (const auto& candidate : candidates) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(candidate.root, ec);
    if (!ec && seen.insert(canonical).second) distinct.push_back(&candidate);
  }

  // Each registry is read on its own, so a few threads share the prefixes: a player with
  // dozens of prefixes waits on the slowest disk, not on their sum.
  std::vector<char> hasGame(distinct.size(), 0);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t k = next++; k < distinct.size(); k = next++) {
      const auto found = prefixHasGame(distinct[k]->root);
      hasGame[k] = found && *found;
    }
  };
  const std::size_t helpers = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), 4) - 1;
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < std::min(helpers, distinct.size() / 2); ++t) threads.emplace_back(work);
  work();
  for (auto& thread : threads) thread.join();

  std::vector<PrefixCandidate> found;
  for (std::size_t k = 0; k < distinct.size(); ++k) {
    if (hasGame[k]) found.push_back(*distinct[k]);
  }
  return found;
}

std::vector<PrefixCandidate> findGamePrefixes(const fs::path& home) {
  return gamePrefixesAmong(candidatePrefixes(home));
}

}  // namespace fwx
