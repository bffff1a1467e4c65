#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Windows drive path ("X:\a\b", 8-bit text) taken apart into its drive letter and names,
// with the checks every machine applies before a path reaches the host.
namespace fwx {

struct WindowsPathParts {
  char drive = 0;                       // the letter as written
  std::vector<std::string> components;  // the names after "X:\", in order
};

// "X:\a\b" ('/' counts as '\'). "X:\a\" names the folder "X:\a". Nothing for a path without a
// drive letter, or with an empty, "." or ".." component or a control character in it: such
// a path would name another place than the one written, or none.
std::optional<WindowsPathParts> splitWindowsPath(std::string_view windowsPath);

}  // namespace fwx
