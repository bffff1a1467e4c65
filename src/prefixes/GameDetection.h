#pragma once

#include <filesystem>

#include "platform/Expected.h"

// Whether the game is installed in a Wine prefix: its registry file holds the game's key in
// either registry view. Only as much of system.reg is read as it takes to see the key, and
// never more than the registry limit (platform/files/FileContent.h).
namespace fwx {

enum class GamePresence { Installed, NotInstalled };

// An error, naming the file and the reason, when system.reg is missing, not a regular file,
// over the limit or unreadable.
Expected<GamePresence> prefixHasGame(const std::filesystem::path& prefixRoot);

}  // namespace fwx
