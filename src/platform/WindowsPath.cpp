/*
 * Splits a drive path into its letter and names in one left-to-right pass, returning nothing for
 * anything that would not name the place written.
 */
#include "platform/WindowsPath.h"

namespace fwx {

std::optional<WindowsPathParts> splitWindowsPath(std::string_view windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != ':') return std::nullopt;
  const char letter = windowsPath[0];
  if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return std::nullopt;

  WindowsPathParts parts{letter, {}};
  std::string current;
  for (std::size_t i = 2; i <= windowsPath.size(); ++i) {
    // One pass past the end, with a pretend separator, puts the last name through the same checks;
    // "C:\a\" (size 5) then finds nothing pending there and stays valid.
    const char c = i < windowsPath.size() ? windowsPath[i] : '\\';
    if (c == '\\' || c == '/') {
      // "C:\a\" is a folder; "C:\a\\b" names nothing.
      const bool leadingOrTrailing = i == 2 || i >= windowsPath.size() - 1;
      if (current.empty() && !leadingOrTrailing) return std::nullopt;
      if (current == "." || current == "..") return std::nullopt;
      if (!current.empty()) parts.components.push_back(std::move(current));
      current.clear();
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    current += c;
  }
  return parts;
}

}  // namespace fwx
