#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "session/Workspace.h"

// config.csv (the text colour number) and ident.sig (the player's name).
namespace fwx {

// The colour number of config.csv's first line: leading blanks skipped, the longest leading
// decimal number taken (a decimal part too) and rounded to a whole number, halves to the even
// neighbour; trailing text ignored. No number, or one that rounds to outside 0 to 15, gives 7.
// Every window reads its colour through this one reader.
int parseColourNumber(std::string_view firstLine);

// The colour number config.csv starts with and every reader falls back to: light grey.
inline constexpr int kDefaultTextColour = 7;

// The line the colour chooser writes: a blank, the number, a blank.
std::string colourLine(int colourNumber);

// Reads config.csv afresh. A missing file is created again with its default line; an
// unreadable or empty one gives 7.
int loadTextColour(const Machine& machine, const Workspace& workspace);
Status saveTextColour(const Machine& machine, const Workspace& workspace, int colourNumber);

// One or more of the characters 0-9, A-Z, a-z, and nothing else.
bool isPlayerNameCharacter(char c);
bool isValidPlayerName(std::string_view name);
// What the player is told when a name breaks that rule.
inline constexpr const char* kPlayerNameRuleMessage = "You may only use Letters\ror Numbers and only a single word.";

// The player name of ident.sig: its first line when that is a valid name, otherwise nothing
// (no file, an empty file or an invalid first line all count as no identity).
std::optional<std::string> readPlayerName(const Machine& machine, const Workspace& workspace);
// Replaces ident.sig with the single line `name`.
Status writePlayerName(const Machine& machine, const Workspace& workspace, const std::string& name);

}  // namespace fwx
