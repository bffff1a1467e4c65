#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "prefixes/PrefixLocations.h"

// Finds the Wine prefixes under a home folder that have the game installed.
namespace fwx {

// A prefix looked at but not read: what keeps it closed, as a sentence that names it.
struct PassedOverPrefix {
  PrefixCandidate candidate;
  std::string reason;
};

struct GamePrefixScan {
  // The candidates (see PrefixLocations.h) whose system.reg holds the game's key, each prefix
  // once (by its canonical path, named as first found), in the candidates' order.
  std::vector<PrefixCandidate> found;
  // The candidates with a system.reg that could not be looked into (not a regular file, over
  // the registry limit, unreadable, no drive C), in the same order: the places the user is
  // told were looked at in vain. A folder without system.reg is no prefix and not named.
  std::vector<PassedOverPrefix> passedOver;
};

GamePrefixScan scanForGamePrefixes(const std::filesystem::path& home);
// The same over a given list of candidates.
GamePrefixScan scanGamePrefixesAmong(const std::vector<PrefixCandidate>& candidates);

// Only the prefixes found.
std::vector<PrefixCandidate> findGamePrefixes(const std::filesystem::path& home);
std::vector<PrefixCandidate> gamePrefixesAmong(const std::vector<PrefixCandidate>& candidates);

}  // namespace fwx
