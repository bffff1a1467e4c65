#include "prefixes/GamePrefixScan.h"

#include <set>
#include <system_error>

#include "prefixes/GameDetection.h"

namespace fwx {
namespace fs = std::filesystem;

std::vector<PrefixCandidate> gamePrefixesAmong(const std::vector<PrefixCandidate>& candidates) {
  std::vector<PrefixCandidate> found;
  std::set<fs::path> seen;
  for (const auto& candidate : candidates) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(candidate.root, ec);
    if (ec || !seen.insert(canonical).second) continue;
    const auto hasGame = prefixHasGame(candidate.root);
    if (hasGame && *hasGame) found.push_back(candidate);
  }
  return found;
}

std::vector<PrefixCandidate> findGamePrefixes(const fs::path& home) {
  return gamePrefixesAmong(candidatePrefixes(home));
}

}  // namespace fwx
