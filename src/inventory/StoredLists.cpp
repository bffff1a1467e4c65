#include "inventory/StoredLists.h"

#include <algorithm>
#include <system_error>

#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "platform/Cp1252.h"

namespace fwx {
namespace fs = std::filesystem;

std::string storedListEntry(std::string_view fileName, std::string_view dateText) {
  std::string entry = cp1252ToUtf8(fileName.substr(0, fileName.find('.')));
  entry.reserve(entry.size() + 2 + dateText.size());
  entry.append("  ").append(dateText);
  return entry;
}

std::string playerOfStoredListEntry(std::string_view entry) { return utf8ToCp1252(entry.substr(0, entry.find("  "))); }

namespace {

bool endsWithCsv(std::string_view name) {
  return name.size() > 4 && sameNameIgnoringCase(name.substr(name.size() - 4), ".csv");
}

std::string folded(std::string_view name) {
  std::string out(name);
  for (auto& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

}  // namespace

Result<std::vector<std::string>> courseListFileNames(const fs::path& listFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(listFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string hostName = it->path().filename().string();
    std::error_code typeError;
    if (!endsWithCsv(hostName) || !it->is_regular_file(typeError)) continue;
    names.push_back(utf8ToCp1252(hostName));
  }
  if (ec) {
    return Result<std::vector<std::string>>::failure(
        describeFileError("Cannot list the folder", listFolder, ec));
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string fa = folded(a);
    const std::string fb = folded(b);
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

}  // namespace fwx
