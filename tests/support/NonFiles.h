#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// What may stand in a prefix where the utility expects a file: a pipe, a link to one, a link to
// a device, a socket. Reading any of them as a file blocks (a pipe waits for a writer) or never
// ends (a device). POSIX only.
namespace fwx::test {

enum class NonFile { Pipe, LinkToPipe, LinkToDevice, Socket };

const char* describe(NonFile kind);
inline constexpr NonFile kEveryNonFile[] = {NonFile::Pipe, NonFile::LinkToPipe, NonFile::LinkToDevice, NonFile::Socket};

// Replaces whatever is at `at` by `kind`. Returns the pipe a reader would wait on, if any;
// false when the kind cannot be made here (a socket path too long for the system).
bool makeNonFile(NonFile kind, const std::filesystem::path& at, std::optional<std::filesystem::path>& pipe);

// Runs `action`. Should it still be running after a few seconds, it waits on `pipe`: the pipe
// is then opened for writing and closed again, which ends that wait, and the answer is false.
// This breaks a hang so that a test can fail instead of stopping the whole run; it measures no
// speed. Without a pipe the action just runs.
bool runsWithoutWaitingOn(const std::optional<std::filesystem::path>& pipe, const std::function<void()>& action);

}  // namespace fwx::test
