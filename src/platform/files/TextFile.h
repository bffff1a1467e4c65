#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Expected.h"
#include "platform/files/FileContent.h"
#include "text/Lines.h"

// Reading and writing the utility's text files whole (text/Lines.h says what a line is).
namespace fwx {

// The whole file; a file longer than `limit` is an error naming it, its size and the limit.
// Only a regular file is read (see FileContent.h).
Expected<std::string> readFileBytes(const std::filesystem::path& path, std::size_t limit = kTextFileLimit);
// The first `count` bytes of a file (fewer when it is shorter).
Expected<std::string> readFileStart(const std::filesystem::path& path, std::size_t count);
Expected<Lines> readTextLines(const std::filesystem::path& path, std::size_t limit = kTextFileLimit);
// The first line of a file (empty for an empty file), reading no more of the file than that.
// A first line longer than `maxLineBytes` is an error: a settings file of one short line that
// grew to megabytes is not read whole.
Expected<std::string> readFirstLine(const std::filesystem::path& path, std::size_t maxLineBytes);

// How far a write goes before it returns. The files a player keeps (his course list, his name,
// his colour) are brought to the disk. A work file that every inventory rebuilds from the
// registry is only replaced whole: waiting for the disk once per work file would take longer
// than the whole inventory, and after a power cut the next start rebuilds it anyway.
enum class Durability { Synced, WorkFile };

// Writes the whole file to a new temporary file beside it (TemporaryFileName.h), brings
// it to the disk (when Synced) and renames it over the target, so a failure (a full disk, a
// crash, a power cut) leaves the previous file whole. On failure the temporary file is gone
// again; nothing else in the folder is touched.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           Durability durability = Durability::Synced);

// Brings files written as Durability::WorkFile to the disk after all, with the names and dates
// their folder holds: a batch of files the user keeps waits for the disk once, not once per
// file. The failure names the folder. An injected fault at WriteStep::Sync stands for it too.
Status bringToDisk(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files);

// The steps of writeFileAtomically, in order.
enum class WriteStep { Create, Write, Sync, Close, Replace };
// For tests: every following atomic write fails at `step` with `error`, as if the system had
// refused it there (a close that reports a lost write, a rename that fails); nothing: none.
void setWriteFaultForTesting(std::optional<WriteStep> step, std::error_code error = {});
Status writeTextLines(const std::filesystem::path& path, const Lines& lines,
                      Durability durability = Durability::Synced);

// Deletes a file that may or may not exist; fails only when it exists and stays.
Status removeFileIfPresent(const std::filesystem::path& path);

}  // namespace fwx
