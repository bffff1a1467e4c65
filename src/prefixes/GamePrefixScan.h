#pragma once

#include <filesystem>
#include <vector>

#include "prefixes/PrefixLocations.h"

// Finds the Wine prefixes under a home folder that have the game installed.
namespace fwx {

// The candidates (see PrefixLocations.h) whose system.reg holds the game's key, each prefix
// once (by its canonical path, named as first found), in the candidates' order. A prefix whose
// registry cannot be read is passed over.
std::vector<PrefixCandidate> findGamePrefixes(const std::filesystem::path& home);

// The same over a given list of candidates.
std::vector<PrefixCandidate> gamePrefixesAmong(const std::vector<PrefixCandidate>& candidates);

}  // namespace fwx
