#pragma once

// Whether a registry key was found: a named answer, so that a test of it cannot be read as the
// success of the search that gave it.
namespace fwx {

enum class KeyPresence { Present, Absent };

}  // namespace fwx
