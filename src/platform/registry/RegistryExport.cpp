#include "platform/registry/RegistryExport.h"

#include <algorithm>
#include <cstdio>

#include "text/Cp1252.h"

namespace fwx {
namespace {

using Units = std::u16string;
using UnitsView = std::u16string_view;

// The registry editor wraps hex data once a line reaches this many characters.
constexpr std::size_t kHexLineLimit = 77;

Units unitsFromLittleEndian(std::string_view bytes) {
  Units units;
  units.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units +=
        static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return units;
}

// The registry editor's string escaping: backslash, quote, CR and LF; the text ends at a NUL.
void appendEscaped(std::string& out, std::string_view ansi) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < ansi.size(); ++i) {
    const char c = ansi[i];
    if (c != '\0' && c != '\\' && c != '"' && c != '\r' && c != '\n') continue;
    out.append(ansi, start, i - start);
    start = i + 1;
    switch (c) {
      case '\0': return;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      default: out += "\\n"; break;
    }
  }
  out.append(ansi, start);
}

void appendValueLine(std::string& out, const RegistryValue& value) {
  const std::size_t lineStart = out.size();
  if (value.name.empty()) {
    out += "@=";
  } else {
    out += '"';
    appendEscaped(out, registryTextToAnsi(value.name));
    out += "\"=";
  }
  if (value.type == RegistryValue::kSz) {
    out += '"';
    appendEscaped(out, registryTextToAnsi(unitsFromLittleEndian(value.data)));
    out += "\"\r\n";
    return;
  }
  if (value.type == RegistryValue::kDword && value.data.size() == 4) {
    std::uint32_t dword = 0;
    for (std::size_t k = 4; k-- > 0;) dword = (dword << 8) | static_cast<unsigned char>(value.data[k]);
    char digits[16];
    std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(dword));
    out += digits;
    out += "\r\n";
    return;
  }
  if (value.type == RegistryValue::kBinary) {
    out += "hex:";
  } else {
    char tag[24];
    std::snprintf(tag, sizeof tag, "hex(%x):", static_cast<unsigned>(value.type));
    out += tag;
  }
  // The 8-bit export holds expandable and multi-strings in the code page, not in UTF-16.
  const std::string bytes = value.type == RegistryValue::kExpandSz || value.type == RegistryValue::kMultiSz
                                ? registryTextToAnsi(unitsFromLittleEndian(value.data))
                                : value.data;
  std::size_t count = out.size() - lineStart;
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    const auto byte = static_cast<unsigned char>(bytes[k]);
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
    if (k + 1 == bytes.size()) break;
    out += ',';
    count += 3;
    if (count >= kHexLineLimit) {
      out += "\\\r\n  ";
      count = 2;
    }
  }
  out += "\r\n";
}

// `header` is the key's path as written; it is extended for each sub-key and restored after.
void emit(std::string& out, const RegistryKeyTree& key, std::string& header) {
  out += "\r\n[";
  out += header;
  out += "]\r\n";
  // "Name" first: the readers pair a name with the value line after it.
  const auto& values = key.values;
  const auto name = std::find_if(values.begin(), values.end(),
                                 [](const RegistryValue& value) { return sameRegistryName(value.name, u"name"); });
  if (name != values.end()) appendValueLine(out, *name);
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (it != name) appendValueLine(out, *it);
  }

  std::vector<const RegistryKeyTree*> subkeys;
  subkeys.reserve(key.subkeys.size());
  for (const auto& subkey : key.subkeys) subkeys.push_back(&subkey);
  const auto before = [](const RegistryKeyTree* a, const RegistryKeyTree* b) {
    return registryNameLess(a->name, b->name);
  };
  // Wine's hive hands its sub-keys over in this order already: one look instead of a sort,
  // which folded every name again in each comparison (thousands of courses under one key).
  if (!std::is_sorted(subkeys.begin(), subkeys.end(), before)) {
    std::sort(subkeys.begin(), subkeys.end(), before);
  }
  const std::size_t headerLength = header.size();
  for (const RegistryKeyTree* subkey : subkeys) {
    header += '\\';
    header += registryTextToAnsi(subkey->name);
    emit(out, *subkey, header);
    header.resize(headerLength);
  }
}

// About the size of the export, so that the text grows once.
std::size_t estimatedSize(const RegistryKeyTree& key, std::size_t headerLength) {
  std::size_t size = headerLength + 8;
  for (const auto& value : key.values) size += value.name.size() + value.data.size() + 8;
  for (const auto& subkey : key.subkeys) size += estimatedSize(subkey, headerLength + subkey.name.size() + 1);
  return size;
}

}  // namespace

char16_t foldRegistryUnit(char16_t u) { return static_cast<char16_t>(foldNameCase(u)); }

bool sameRegistryName(UnitsView a, UnitsView b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldRegistryUnit(a[i]) != foldRegistryUnit(b[i])) return false;
  }
  return true;
}

bool registryNameLess(UnitsView a, UnitsView b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return foldRegistryUnit(x) < foldRegistryUnit(y); });
}

std::string registryTextToAnsi(UnitsView units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      ++i;
      out += '?';
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      out += '?';
    } else {
      out += cp1252FromCodePoint(unit);
    }
  }
  return out;
}

std::string emptyRegistryExport() { return "REGEDIT4\r\n\r\n"; }

std::string registryExportText(std::string_view keyAsTyped, const RegistryKeyTree& key) {
  std::string header(keyAsTyped);
  while (!header.empty() && header.back() == '\\') header.pop_back();
  std::string out = "REGEDIT4\r\n";
  out.reserve(estimatedSize(key, header.size()) + out.size());
  emit(out, key, header);
  out += "\r\n";
  return out;
}

}  // namespace fwx
