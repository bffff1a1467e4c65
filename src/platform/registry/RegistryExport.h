#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The registry editor's 8-bit text export (REGEDIT4, Windows-1252, CR LF) of a key read into
// memory. Wine's hive and the Windows registry both hand their keys over in this form, so the
// export text is the same byte for byte whichever machine the game runs on.
namespace fwx {

struct RegistryValue {
  // The value types the export tells apart (the registry's REG_ numbers).
  static constexpr std::uint32_t kSz = 1;
  static constexpr std::uint32_t kExpandSz = 2;
  static constexpr std::uint32_t kBinary = 3;
  static constexpr std::uint32_t kDword = 4;
  static constexpr std::uint32_t kMultiSz = 7;

  std::u16string name;  // empty for the default value, "@"
  std::uint32_t type = 0;
  std::string data;  // as the registry holds it: strings are UTF-16LE with their final NUL
};

struct RegistryKeyTree {
  std::u16string name;                   // as stored; not used for the exported key itself
  std::vector<RegistryValue> values;     // in stored order
  std::vector<RegistryKeyTree> subkeys;  // in any order: the export sorts them
};

// The export of `key`, whose header is `keyAsTyped` without trailing backslashes. Keys come in
// pre-order, sub-keys sorted case-insensitively; each key's "Name" value comes first (the
// readers pair a library's file with the line after its name, as the game's installer wrote
// them), then its other values in stored order. REG_SZ is a quoted string with `\`, `"`, CR and
// LF escaped, a 4-byte REG_DWORD is dword:, everything else hex wrapped at 77 characters;
// text outside Windows-1252 becomes '?'.
std::string registryExportText(std::string_view keyAsTyped, const RegistryKeyTree& key);

// The export of a key that does not exist: the header and nothing else.
std::string emptyRegistryExport();

// Registry names compare case-insensitively: Wine folds each UTF-16 unit to lower case, as
// file names fold (foldNameCase).
char16_t foldRegistryUnit(char16_t unit);
bool sameRegistryName(std::u16string_view a, std::u16string_view b);
// The order of names that the export uses: unit by unit after folding, a shorter name first.
bool registryNameLess(std::u16string_view a, std::u16string_view b);

// UTF-16 to Windows-1252, '?' for what the code page lacks (a surrogate pair is one character).
std::string registryTextToAnsi(std::u16string_view units);

}  // namespace fwx
