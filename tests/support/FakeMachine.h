#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/Expected.h"
#include "platform/Machine.h"

namespace fwx::test {

// A machine whose drive C is a folder and whose registry exports are given texts: for tests of
// what the utility does with an export, apart from how the export is made.
class FakeMachine : public Machine {
 public:
  explicit FakeMachine(std::filesystem::path driveC) : driveC_(std::move(driveC)) {}

  std::string description() const override { return "the test machine"; }

  std::optional<std::filesystem::path> hostPath(std::string_view windowsPath) const override {
    if (windowsPath.size() < 2 || (windowsPath[0] | 0x20) != 'c' || windowsPath[1] != ':') return std::nullopt;
    std::filesystem::path path = driveC_;
    std::string component;
    for (std::size_t i = 2; i <= windowsPath.size(); ++i) {
      if (i == windowsPath.size() || windowsPath[i] == '\\') {
        if (!component.empty()) path /= component;
        component.clear();
      } else {
        component += windowsPath[i];
      }
    }
    return path;
  }

  Expected<std::optional<std::string>> registryKeyExport(std::string_view key) override {
    const auto found = exports.find(std::string(key));
    if (found == exports.end()) return std::optional<std::string>{};
    return std::optional<std::string>{found->second};
  }

  std::map<std::string, std::string> exports;  // key as typed -> export text

 private:
  std::filesystem::path driveC_;
};

}  // namespace fwx::test
