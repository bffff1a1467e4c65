/*
 * Finds the Wine prefix in a Lutris game file by walking it line by line. A top-level line opens
 * the game section or closes it, and the first indented prefix: line inside that section is handed
 * to scalar, which removes quoting and comments. trimmed strips spaces and tabs, and also a
 * trailing carriage return, so files with CRLF line ends read like LF ones.
 */
#include "prefixes/LutrisConfig.h"

namespace fwx {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// A YAML scalar on one line: single-quoted ('' is a quote), double-quoted (backslash escapes
// of quote and backslash), or plain up to a comment (" #").
std::optional<std::string> scalar(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  std::string value;
  if (text.front() == '\'') {
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (text[i] != '\'') {
        value += text[i];
      } else if (i + 1 < text.size() && text[i + 1] == '\'') {
        value += '\'';
        ++i;
      } else {
        // The closing quote ends the value, and anything after it on the line is ignored; for
        // example 'it''s' # x gives it's.
        return value;
      }
    }
    return std::nullopt;  // unclosed
  }
  if (text.front() == '"') {
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (text[i] == '"') return value;
      // A backslash takes the next character as written, so "a\"b" gives a"b and "a\nb" gives anb.
      if (text[i] == '\\' && i + 1 < text.size()) ++i;
      value += text[i];
    }
    return std::nullopt;
  }
  // With no " #", find returns npos and substr keeps the whole text.
  const std::size_t comment = text.find(" #");
  value = std::string(trimmed(text.substr(0, comment)));
  if (value.empty() || value == "~" || value == "null") return std::nullopt;  // YAML's empty value
  return value;
}

}  // namespace

std::optional<std::string> lutrisGamePrefix(std::string_view yamlText, std::string_view home) {
  bool inGameSection = false;
  std::size_t start = 0;
  while (start < yamlText.size()) {
    std::size_t stop = yamlText.find('\n', start);
    if (stop == std::string_view::npos) stop = yamlText.size();
    const std::string_view line = yamlText.substr(start, stop - start);
    start = stop + 1;

    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    // Indentation is judged on the untrimmed line, so any line that starts with a space or tab
    // counts as inside the current section, however deep.
    const bool topLevel = line.front() != ' ' && line.front() != '\t';
    if (topLevel) {
      // A trailing comment does not hide the key: "game: # x" still opens the section, and any
      // other top-level key closes it.
      inGameSection = trimmed(content.substr(0, content.find(" #"))) == "game:";
      continue;
    }
    if (!inGameSection || content.substr(0, 7) != "prefix:") continue;
    auto value = scalar(content.substr(7));
    // Only the first prefix line of the section decides, so an unclosed or empty value ends the
    // search with nothing rather than looking further.
    if (!value || value->empty()) return std::nullopt;  // quoted or not, an empty value names none
    // With home /home/x, "~/Games/golf" becomes /home/x/Games/golf; a bare ~ or ~name is left as
    // written.
    if (value->size() >= 2 && (*value)[0] == '~' && (*value)[1] == '/') {
      *value = std::string(home) + value->substr(1);
    }
    return value;
  }
  return std::nullopt;
}

}  // namespace fwx
