/*
 * Builds CSV text: each field is first guarded against formula reading, then quoted where needed,
 * and records are joined with commas and CR LF.
 */
#include "text/CsvText.h"

namespace fwx {

std::string spreadsheetSafeField(std::string_view field) {
  if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos) {
    return "'" + std::string(field);
  }
  return std::string(field);
}

std::string csvField(std::string_view field) {
  // The apostrophe is added before the quoting test, so it ends up inside any quotes; a"b becomes
  // "a""b".
  const std::string safe = spreadsheetSafeField(field);
  const bool quoted = safe.find_first_of(",\"\r\n") != std::string::npos ||
                      (!safe.empty() && (safe.front() == ' ' || safe.back() == ' '));
  if (!quoted) return safe;
  std::string text = "\"";
  for (const char c : safe) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

std::string csvText(const std::vector<CsvRecord>& records) {
  std::string text;
  for (const auto& record : records) {
    for (std::size_t at = 0; at < record.size(); ++at) {
      if (at > 0) text += ',';
      text += csvField(record[at]);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace fwx
