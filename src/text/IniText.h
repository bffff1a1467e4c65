#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The INI text Qt's settings files are written in, read and written without Qt: sections in
// brackets, `key=value` lines, `;` comments, values with C-like backslash escapes, quotes,
// commas between the items of a list, and `@ByteArray(...)` for bytes that are no text. Only
// what this utility keeps there is supported: single values of text or bytes.
namespace fwx {

// One value as stored: text (UTF-8) or bytes of no particular character set.
struct IniValue {
  std::string bytes;
  bool operator==(const IniValue&) const = default;
};

// Every single value of the text by its full key ("Section/key"; keys of [General] have no
// section). A list of several items, a typed value (@Variant, @Invalid, ...) or bytes escaped
// beyond 0xFF in @ByteArray(...) are left out. Never fails: a line that is not understood is
// passed over, as Qt does.
std::map<std::string, IniValue> parseIniText(std::string_view text);

// The line `key=value` for a value of any bytes: as Qt writes text where the bytes are UTF-8,
// as @ByteArray(...) otherwise, so that both Qt and parseIniText read back the same bytes.
std::string iniLine(std::string_view key, std::string_view valueBytes);

}  // namespace fwx
