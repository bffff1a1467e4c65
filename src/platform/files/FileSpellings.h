#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Expected.h"
#include "platform/Machine.h"
#include "platform/files/FolderNames.h"
#include "platform/files/TextFile.h"

// The utility's own files under one spelling. Windows names ignore letter case, so a prefix
// copied from Windows, or used by an earlier version, can hold a work file as "C.CRS.REG" or
// "l.list.csv"; a host folder can even hold two spellings at once. A file the utility writes
// takes the spelling it gives it, and no other spelling of its name stays beside it.
namespace fwx {

// The host path a file is written to: its folders as they are found (ignoring case), its
// name as `windowsPath` spells it.
Expected<std::filesystem::path> hostPathSpelledAs(const Machine& machine, std::string_view windowsPath);

// Deletes every file of `file`'s folder whose name is `file`'s in another letter case; `file`
// itself stays.
Status removeOtherSpellings(const std::filesystem::path& file);

// Writes the file whole (writeFileAtomically) under the spelling given, then removes every
// other spelling of its name. Returns the host path written, the one to read it back from.
Expected<std::filesystem::path> replaceFile(const Machine& machine, std::string_view windowsPath,
                                            std::string_view bytes, Durability durability = Durability::Synced);
Expected<std::filesystem::path> replaceTextFile(const Machine& machine, std::string_view windowsPath,
                                                const Lines& lines, Durability durability = Durability::Synced);

// replaceFile for a batch of files in one folder: the file `name` (a host name, UTF-8) of the
// folder `names` indexes, its other spellings found and removed through the index.
Expected<std::filesystem::path> replaceFileIn(FolderNames& names, std::string_view name, std::string_view bytes,
                                              Durability durability = Durability::Synced);

// Deletes the file in every spelling of its name; fails only when one exists and stays.
Status removeFileInAnySpelling(const Machine& machine, std::string_view windowsPath);

}  // namespace fwx
