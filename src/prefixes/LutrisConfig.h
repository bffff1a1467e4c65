#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Lutris keeps one YAML file per installed game; the Wine prefix a game runs in is the
// `prefix` entry of its `game` section:
//
//   game:
//     exe: /home/x/Games/golf/drive_c/.../golf.exe
//     prefix: /home/x/Games/golf
//
// Only that entry is read, so a small reader serves instead of a YAML library.
namespace fwx {

// A Lutris game file is a few hundred bytes; one larger than this is not read.
inline constexpr std::size_t kLutrisGameFileLimit = std::size_t{1} << 20;

// The prefix path as written (quotes removed, a leading ~/ made absolute with `home`), or
// nothing when the file names none.
std::optional<std::string> lutrisGamePrefix(std::string_view yamlText, std::string_view home);

}  // namespace fwx
