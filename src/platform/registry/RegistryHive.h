#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/FileContent.h"
#include "platform/registry/RegistryExport.h"

// Wine's registry file (system.reg, "WINE REGISTRY Version 2") read into memory, and the
// registry editor's 8-bit text export (REGEDIT4, Windows-1252, CR LF) of one of its keys,
// written by RegistryExport.h.
namespace fwx {

class RegistryHive {
 public:
  static constexpr std::string_view kVersionLine = "WINE REGISTRY Version 2";

  RegistryHive();
  ~RegistryHive();
  RegistryHive(RegistryHive&&) noexcept;
  RegistryHive& operator=(RegistryHive&&) noexcept;

  // Never fails: malformed lines are skipped, as Wine's loader does. A text whose first line
  // is not "WINE REGISTRY Version 2" holds no keys (Wine refuses such a file; see
  // isWineRegistry).
  static RegistryHive parse(std::string_view hiveText);
  // The same, keeping the text itself instead of a copy (a real hive is tens of megabytes).
  static RegistryHive parseOwned(std::string hiveText);
  static RegistryHive parse(std::shared_ptr<const FileContent> content);

  // The export of a HKEY_LOCAL_MACHINE key given as typed ("HKEY_LOCAL_MACHINE\SOFTWARE\a\b").
  // Software\Wow6432Node\a\b is looked up first (a 32-bit program on a 64-bit prefix), then
  // Software\a\b; names compare case-insensitively. Each key's "Name" value is written first,
  // then its other values in stored order. Nothing when the key is absent.
  std::optional<std::string> exportKey(std::string_view keyAsTyped) const;

  // Whether the text was a Wine registry at all: its first line is "WINE REGISTRY Version 2".
  bool isWineRegistry() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fwx
