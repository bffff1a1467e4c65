#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The places where Wine and the launchers that players use keep their prefixes, under a home
// folder: Wine's own ~/.wine, winetricks, Lutris, PlayOnLinux, Bottles (also its Flatpak) and
// Steam Play.
namespace fwx {

struct PrefixCandidate {
  std::filesystem::path root;
  std::string launcher;  // "Wine", "Lutris", "Bottles", ... as the chooser shows it
};

// Every folder that may be a prefix, in a fixed order (the order above; folders of one place
// sorted by name). Nothing here is checked beyond being a folder, and a folder may appear
// twice under different names. A home that is not an absolute path has none.
std::vector<PrefixCandidate> candidatePrefixes(const std::filesystem::path& home);

}  // namespace fwx
