#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of the temporary files every atomic write goes through (writeFileAtomically).
// A temporary lies in its target's folder, so the rename that puts it in place stays on one
// file system; its name is short, so a target of the longest name the system allows can still
// be written; it is new for every write, so two writes never share one; and it is a hidden
// name ending in ".fwxtmp", never ".csv", so no scan of a folder takes it for a list.
namespace fwx {

inline constexpr std::string_view kTemporaryFileSuffix = ".fwxtmp";

// How many names a write draws before it gives up: each is taken only by chance.
inline constexpr int kTemporaryNameAttempts = 8;

// A fresh name for a temporary file: ".fwx" and 12 random letters and digits, then the suffix
// (23 bytes in all).
std::string nextTemporaryName();

// Whether a file of this name is one of these temporaries.
bool isTemporaryFileName(std::string_view name);

// For tests: the next temporaries take these names, in order, before random ones again.
void setTemporaryNamesForTesting(std::vector<std::string> names);

}  // namespace fwx
