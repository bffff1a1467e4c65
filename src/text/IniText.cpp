#include "text/IniText.h"

#include <vector>

#include "text/Cp1252.h"

namespace fwx {

namespace {

constexpr std::string_view kByteArrayStart = "@ByteArray(";

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// One item of a value with its escapes undone, twice over: as text (an escaped code point in
// UTF-8) and as bytes (an escaped code point is one byte, as @ByteArray(...) writes them).
// Bytes not escaped are taken as they stand in both.
struct Item {
  std::string text;
  std::string bytes;
  std::size_t keptText = 0;   // the lengths up to the last quoted, escaped or non-blank part:
  std::size_t keptBytes = 0;  // blanks after it are not part of the item
  bool started = false;
};

struct Unescaped {
  std::vector<Item> items{Item()};
  bool bytesFit = true;  // no escaped code point beyond 0xFF
};

// Qt's reading of a value: quotes group, an unquoted comma separates items, blanks around an
// unquoted item are dropped, a backslash escapes as in C (\xHHHH is a code point in hex, \ooo
// in octal), and an unquoted ; begins a comment.
Unescaped unescape(std::string_view raw) {
  Unescaped value;
  bool quoted = false;
  const auto finishItem = [&value] {
    Item& item = value.items.back();
    item.text.resize(item.keptText);
    item.bytes.resize(item.keptBytes);
  };
  for (std::size_t i = 0; i < raw.size(); ++i) {
    Item& item = value.items.back();
    const auto mark = [&item] {
      item.keptText = item.text.size();
      item.keptBytes = item.bytes.size();
      item.started = true;
    };
    const auto byte = [&item](char c) {
      item.text += c;
      item.bytes += c;
    };
    const auto codePoint = [&item, &value](char32_t cp) {
      item.text += codePointsToUtf8(std::u32string_view(&cp, 1));
      if (cp > 0xFF) value.bytesFit = false;
      item.bytes += static_cast<char>(cp & 0xFF);
    };
    const char c = raw[i];
    if (c == '"') {
      quoted = !quoted;
      mark();
    } else if (!quoted && c == ';') {
      break;
    } else if (!quoted && c == ',') {
      finishItem();
      value.items.emplace_back();
    } else if (c == '\\') {
      if (i + 1 == raw.size()) break;
      const char e = raw[++i];
      switch (e) {
        case 'a': byte('\a'); break;
        case 'b': byte('\b'); break;
        case 'f': byte('\f'); break;
        case 'n': byte('\n'); break;
        case 'r': byte('\r'); break;
        case 't': byte('\t'); break;
        case 'v': byte('\v'); break;
        case 'x': {
          char32_t cp = 0;
          while (i + 1 < raw.size() && isHexDigit(raw[i + 1])) {
            cp = ((cp << 4) | static_cast<char32_t>(hexValue(raw[++i]))) & 0x1FFFFF;
          }
          codePoint(cp);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            char32_t cp = static_cast<char32_t>(e - '0');
            for (int digits = 1; digits < 3 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7'; ++digits) {
              cp = (cp << 3) | static_cast<char32_t>(raw[++i] - '0');
            }
            codePoint(cp);
          } else {
            byte(e);  // \" \\ \' \? and any other: the character itself
          }
      }
      mark();
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (item.started) byte(c);  // kept only if something follows
    } else {
      byte(c);
      mark();
    }
  }
  finishItem();
  return value;
}

// The value of a single item, or nothing for a list or a typed value.
std::optional<IniValue> singleValue(std::string_view raw) {
  const Unescaped value = unescape(raw);
  if (value.items.size() != 1) return std::nullopt;
  const std::string& text = value.items.front().text;
  if (text.rfind(kByteArrayStart, 0) == 0 && text.size() > kByteArrayStart.size() && text.back() == ')') {
    if (!value.bytesFit) return std::nullopt;
    const std::string& bytes = value.items.front().bytes;
    return IniValue{bytes.substr(kByteArrayStart.size(), bytes.size() - kByteArrayStart.size() - 1)};
  }
  if (text.rfind("@@", 0) == 0) return IniValue{text.substr(1)};
  if (!text.empty() && text.front() == '@') return std::nullopt;  // @Variant(...), @Invalid(), ...
  return IniValue{text};
}

// Qt's writing of a value: C escapes for control characters, a quote and a backslash; the
// bytes of well-formed UTF-8 as they are when `asText`, every byte from 0x7F up in hex
// otherwise. A hex escape's reader takes every hex digit after it, so a digit that follows one
// is escaped too.
std::string escape(std::string_view bytes, bool asText) {
  std::string out;
  bool escapeNextDigit = false;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (escapeNextDigit && isHexDigit(c)) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
      continue;
    }
    escapeNextDigit = false;
    switch (c) {
      case '\0':
        out += "\\0";
        escapeNextDigit = true;
        break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\v': out += "\\v"; break;
      case '"':
      case '\\':
        out += '\\';
        out += c;
        break;
      default:
        if (byte <= 0x1F || byte == 0x7F || (byte > 0x7F && !asText)) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\x";
          if (byte >= 0x10) out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
          escapeNextDigit = true;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace

std::map<std::string, IniValue> parseIniText(std::string_view text) {
  std::map<std::string, IniValue> values;
  std::string section;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      section = std::string(trimmed(line.substr(1, close - 1)));
      if (section == "General") section.clear();
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string key(trimmed(line.substr(0, equals)));
    if (key.empty()) continue;
    for (char& c : key) {
      if (c == '\\') c = '/';  // both separate a key's groups
    }
    auto value = singleValue(line.substr(equals + 1));
    if (!value) continue;
    values[section.empty() ? key : section + "/" + key] = std::move(*value);
  }
  return values;
}

std::string iniLine(std::string_view key, std::string_view valueBytes) {
  const bool asText = isWellFormedUtf8(valueBytes);
  std::string value =
      asText ? escape(valueBytes, true) : std::string(kByteArrayStart) + escape(valueBytes, false) + ")";
  if (asText && !value.empty() && value.front() == '@') value.insert(0, "@");
  // Quoted where the text alone would read otherwise: a list, a comment, blanks at either end.
  const bool needsQuotes = value.find_first_of(",;=") != std::string::npos ||
                           (!value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '\t' ||
                                               value.back() == '\t'));
  if (needsQuotes) value = "\"" + value + "\"";
  return std::string(key) + "=" + value + "\n";
}

}  // namespace fwx
