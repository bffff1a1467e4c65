#include "platform/registry/RegistryHive.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/files/SequentialFile.h"
#include "platform/registry/RegistryExport.h"
#include "text/Cp1252.h"

namespace fwx {
namespace {

// Wine keeps names and string data as UTF-16; so does the reader until the export.
using Units = std::u16string;
using UnitsView = std::u16string_view;

constexpr std::string_view kMachineRoot = "HKEY_LOCAL_MACHINE\\";
constexpr char16_t kSeparator = u'\\';

constexpr std::uint32_t kRegSz = RegistryValue::kSz;
constexpr std::uint32_t kRegExpandSz = RegistryValue::kExpandSz;
constexpr std::uint32_t kRegBinary = RegistryValue::kBinary;
constexpr std::uint32_t kRegDword = RegistryValue::kDword;
constexpr std::uint32_t kRegMultiSz = RegistryValue::kMultiSz;

// Limits of a key path that Windows and Wine can create; a block beyond them is skipped.
constexpr std::size_t kMaxKeyNameLength = 256;
constexpr std::size_t kMaxKeyDepth = 512;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t skipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && isBlank(line[i])) ++i;
  return i;
}

void appendCodePoint(Units& out, char32_t cp) {
  if (cp >= 0x10000 && cp <= 0x10FFFF) {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    out += static_cast<char16_t>(cp > 0xFFFF ? 0xFFFD : cp);
  }
}

// Decodes one character of an escaped name or string at line[i], advancing i, as Wine reads
// them: C escapes, \x with one to four hex digits, octal, any other escaped character as
// itself, raw bytes as UTF-8. Appends one unit (two for a character beyond U+FFFF).
void decodeNext(std::string_view line, std::size_t& i, Units& out) {
  const char c = line[i];
  if (static_cast<unsigned char>(c) >= 0x80) {
    appendCodePoint(out, decodeUtf8(line, i));
    return;
  }
  ++i;
  if (c != '\\' || i == line.size()) {
    out += static_cast<char16_t>(c);
    return;
  }
  const char escaped = line[i];
  if (static_cast<unsigned char>(escaped) >= 0x80) return;  // the escaped character is decoded next
  ++i;
  switch (escaped) {
    case 'a': out += u'\a'; return;
    case 'b': out += u'\b'; return;
    case 'e': out += char16_t{0x1B}; return;
    case 'f': out += u'\f'; return;
    case 'n': out += u'\n'; return;
    case 'r': out += u'\r'; return;
    case 't': out += u'\t'; return;
    case 'v': out += u'\v'; return;
    case 'x': {
      unsigned value = 0;
      int digits = 0;
      while (digits < 4 && i < line.size() && hexDigitValue(line[i]) >= 0) {
        value = value * 16 + static_cast<unsigned>(hexDigitValue(line[i++]));
        ++digits;
      }
      out += digits == 0 ? u'x' : static_cast<char16_t>(value);  // "\x" alone is a plain x
      return;
    }
    default:
      break;
  }
  if (escaped >= '0' && escaped <= '7') {
    unsigned value = static_cast<unsigned>(escaped - '0');
    for (int more = 0; more < 2 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++more) {
      value = value * 8 + static_cast<unsigned>(line[i++] - '0');
    }
    out += static_cast<char16_t>(value);
    return;
  }
  out += static_cast<char16_t>(escaped);
}

// An escaped name or string that starts at line[i] and ends at the first unescaped `end`.
// Returns the position after `end`, or npos when the line ends first (malformed).
std::size_t unescape(std::string_view line, std::size_t i, char end, Units& out) {
  out.clear();
  while (i < line.size()) {
    const char c = line[i];
    if (c == end) return i + 1;
    if (c != '\\' && static_cast<unsigned char>(c) < 0x80) {
      out += static_cast<char16_t>(c);  // the common case, without the decoder
      ++i;
    } else {
      decodeNext(line, i, out);
    }
  }
  return std::string_view::npos;
}

// Whether the bracketed key path that starts at line[0] names the key `wanted` (folded,
// elements joined by one backslash) or a key below it. Decodes only as far as it must, plain
// characters without a detour, so that a scan over every key of a large hive stays cheap.
bool isAtOrBelow(std::string_view line, UnitsView wanted) {
  std::size_t i = 0;
  std::size_t matched = 0;
  bool started = false;
  bool separated = false;
  Units decoded;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ']') return matched == wanted.size();
    if (c == '\n' || c == '\0') return false;  // the line ends (at a NUL too: Wine reads C strings) unclosed
    char16_t plain = 0;
    UnitsView units;
    if (c != '\\' && static_cast<unsigned char>(c) < 0x80) {
      plain = static_cast<char16_t>(c);
      units = UnitsView(&plain, 1);
      ++i;
    } else if (c == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
      plain = kSeparator;
      units = UnitsView(&plain, 1);
      i += 2;
    } else {
      decoded.clear();
      decodeNext(line, i, decoded);
      units = decoded;
    }
    for (char16_t unit : units) {
      if (unit == kSeparator) {
        separated = started;  // leading and repeated separators make no element
        continue;
      }
      if (separated) {
        if (matched == wanted.size()) return true;  // an element below the wanted key begins
        if (wanted[matched] != kSeparator) return false;
        ++matched;
        separated = false;
      }
      started = true;
      if (matched == wanted.size() || foldRegistryUnit(unit) != wanted[matched]) return false;
      ++matched;
    }
  }
  return false;
}

Units foldUnits(UnitsView units) {
  Units folded(units);
  for (auto& unit : folded) unit = foldRegistryUnit(unit);
  return folded;
}

// Splits a key path at its backslashes; empty elements (doubled or trailing separators) go,
// as they do when Wine walks a path.
std::vector<Units> splitPath(UnitsView path) {
  std::vector<Units> elements;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t stop = path.find(kSeparator, start);
    if (stop == UnitsView::npos) stop = path.size();
    if (stop > start) elements.emplace_back(path.substr(start, stop - start));
    start = stop + 1;
  }
  return elements;
}

std::string littleEndianBytes(UnitsView units) {
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

using Value = RegistryValue;

// The lines of a part of the hive: LF ends a line, a CR before it is dropped, and a NUL ends
// what the line holds (Wine reads lines as C strings).
class LineReader {
 public:
  LineReader(std::string_view text, std::size_t begin, std::size_t end)
      : text_(text.substr(0, end)), pos_(begin) {}

  bool next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const void* found = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
    const std::size_t stop = found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                                              : text_.size();
    line = text_.substr(pos_, stop - pos_);
    pos_ = stop + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t nul = line.find('\0');
    if (nul != std::string_view::npos) line = line.substr(0, nul);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_;
};

// Hex bytes "hh,hh,...", continued on the next line after a trailing backslash.
bool parseHexBytes(std::string_view line, std::size_t i, LineReader& lines, std::string& data) {
  for (;;) {
    while (i < line.size() && hexDigitValue(line[i]) >= 0) {
      unsigned value = 0;
      while (i < line.size() && hexDigitValue(line[i]) >= 0) {
        value = value * 16 + static_cast<unsigned>(hexDigitValue(line[i++]));
        if (value > 0xFF) return false;
      }
      data += static_cast<char>(value);
      i = skipBlanks(line, i);
      if (i < line.size() && line[i] == ',') ++i;
      i = skipBlanks(line, i);
    }
    if (i >= line.size() || line[i] != '\\') return true;
    if (!lines.next(line)) return false;
    i = skipBlanks(line, 0);
  }
}

// One value line ("name"=data or @=data); false for a malformed one, which is skipped.
bool parseValue(std::string_view line, std::size_t i, LineReader& lines, Value& value) {
  value = Value{};
  if (line[i] == '@') {
    ++i;
  } else {
    i = unescape(line, i + 1, '"', value.name);
    if (i == std::string_view::npos) return false;
  }
  i = skipBlanks(line, i);
  if (i >= line.size() || line[i] != '=') return false;
  i = skipBlanks(line, i + 1);
  const std::string_view data = line.substr(i);

  struct StringForm {
    std::string_view tag;
    std::uint32_t type;
  };
  static constexpr StringForm kStringForms[] = {
      {"\"", kRegSz}, {"str:\"", kRegSz}, {"str(2):\"", kRegExpandSz}, {"str(7):\"", kRegMultiSz}};
  for (const auto& form : kStringForms) {
    if (!data.starts_with(form.tag)) continue;
    Units text;
    if (unescape(line, i + form.tag.size(), '"', text) == std::string_view::npos) return false;
    text += u'\0';
    value.type = form.type;
    value.data = littleEndianBytes(text);
    return true;
  }
  if (data.starts_with("dword:")) {
    // Leading hex digits, as strtoul takes them; no digits is 0.
    std::uint64_t number = 0;
    for (std::size_t k = skipBlanks(data, 6); k < data.size() && hexDigitValue(data[k]) >= 0; ++k) {
      number = std::min<std::uint64_t>(number * 16 + static_cast<unsigned>(hexDigitValue(data[k])), 0xFFFFFFFFu);
    }
    const auto dword = static_cast<std::uint32_t>(number);
    value.type = kRegDword;
    for (int shift = 0; shift < 32; shift += 8) value.data += static_cast<char>((dword >> shift) & 0xFF);
    return true;
  }
  if (data.starts_with("hex:")) {
    value.type = kRegBinary;
    return parseHexBytes(line, i + 4, lines, value.data);
  }
  if (data.starts_with("hex(")) {
    std::size_t k = 4;
    std::uint64_t type = 0;
    while (k < data.size() && hexDigitValue(data[k]) >= 0) {
      type = std::min<std::uint64_t>(type * 16 + static_cast<unsigned>(hexDigitValue(data[k])), 0xFFFFFFFFu);
      ++k;
    }
    if (k == 4 || data.substr(k, 2) != "):") return false;
    value.type = static_cast<std::uint32_t>(type);
    return parseHexBytes(line, i + k + 2, lines, value.data);
  }
  return false;
}

// The first elements of a key path, folded and hashed, kept beside each key so that a lookup
// rules out almost every key of a large hive without reading its text again.
constexpr std::size_t kDigestDepth = 3;

struct PathDigest {
  std::array<std::uint32_t, kDigestDepth> hashes{};  // of the first one, two, three elements
  std::uint8_t elements = 0;                         // how many of those there are
  bool whole = false;                                // the path has no elements beyond them
};

constexpr std::uint32_t kHashStart = 2166136261u;  // FNV-1a

std::uint32_t hashStep(std::uint32_t hash, std::uint32_t unit) { return (hash ^ unit) * 16777619u; }

bool isPlainNameChar(std::uint32_t c) { return c >= 0x20 && c <= 0x7E && c != '\\' && c != ']'; }

// The digest of a key line's path, read as it stands: printable ASCII names joined by single
// "\\" separators. It stops short at anything else (an escape, a non-ASCII byte), which
// leaves the rest of the path to a full comparison.
PathDigest digestOfLine(std::string_view line) {
  PathDigest digest;
  std::uint32_t hash = kHashStart;
  bool inName = false;
  std::size_t k = 0;
  while (k < line.size()) {
    const char c = line[k];
    if (c == ']') {
      if (inName) digest.hashes[digest.elements++] = hash;
      digest.whole = inName || digest.elements == 0;
      break;
    }
    if (isPlainNameChar(static_cast<unsigned char>(c))) {
      hash = hashStep(hash, static_cast<std::uint32_t>(c >= 'A' && c <= 'Z' ? c + 32 : c));
      inName = true;
      ++k;
      continue;
    }
    // A separator between two names ends an element.
    if (c != '\\' || !inName || k + 2 >= line.size() || line[k + 1] != '\\' ||
        !isPlainNameChar(static_cast<unsigned char>(line[k + 2]))) {
      break;
    }
    digest.hashes[digest.elements++] = hash;
    if (digest.elements == kDigestDepth) break;
    hash = hashStep(hash, '\\');
    inName = false;
    k += 2;
  }
  return digest;
}

// The digest of a wanted path (folded, elements joined by one backslash), as deep as its
// elements are plain ASCII.
PathDigest digestOfPath(UnitsView wanted) {
  PathDigest digest;
  std::uint32_t hash = kHashStart;
  for (std::size_t k = 0; k <= wanted.size() && digest.elements < kDigestDepth; ++k) {
    if (k == wanted.size() || wanted[k] == kSeparator) {
      digest.hashes[digest.elements++] = hash;
      hash = hashStep(hash, '\\');
      continue;
    }
    if (!isPlainNameChar(wanted[k])) break;
    hash = hashStep(hash, wanted[k]);
  }
  return digest;
}

// What the index keeps of a key line's digest, in four bytes: the hash of its deepest digested
// element, with the element count and `whole` in the three low bits. A hive of bare key lines
// has a key every few bytes, so the index must stay small beside the text.
using PackedDigest = std::uint32_t;
constexpr PackedDigest kDigestFlags = 7;
constexpr PackedDigest kWholeFlag = 4;

PackedDigest packDigest(const PathDigest& digest) {
  const PackedDigest deepest = digest.elements > 0 ? digest.hashes[digest.elements - 1] : 0;
  return (deepest & ~kDigestFlags) | (digest.whole ? kWholeFlag : 0) | digest.elements;
}

// Whether a key with digest `key` can be the wanted key or below it: false rules it out,
// true leaves it to the full comparison.
bool mayBeAtOrBelow(PackedDigest key, const PathDigest& wanted) {
  if (wanted.elements == 0) return true;
  const std::size_t keyElements = key & 3;
  if (keyElements == wanted.elements) {
    return (key & ~kDigestFlags) == (wanted.hashes[wanted.elements - 1] & ~kDigestFlags);
  }
  if (keyElements > wanted.elements) return true;  // the hash of that depth is not kept
  return (key & kWholeFlag) == 0;                   // a path with fewer elements is above the wanted key
}

// The paths under which a HKEY_LOCAL_MACHINE key given as typed may be stored, folded, in the
// order they are looked up: Software\Wow6432Node\... first, then the path itself. Nothing for
// a key outside HKEY_LOCAL_MACHINE.
std::vector<Units> storedKeyCandidates(std::string_view keyAsTyped) {
  if (keyAsTyped.size() < kMachineRoot.size()) return {};
  for (std::size_t i = 0; i < kMachineRoot.size(); ++i) {
    if (foldRegistryUnit(static_cast<unsigned char>(keyAsTyped[i])) != foldRegistryUnit(kMachineRoot[i])) {
      return {};
    }
  }
  Units typed;
  for (char c : keyAsTyped.substr(kMachineRoot.size())) {
    typed += static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c)));
  }
  const std::vector<Units> elements = splitPath(typed);
  if (elements.empty()) return {};

  std::vector<Units> candidates;
  Units plain;
  for (const auto& element : elements) {
    if (!plain.empty()) plain += kSeparator;
    plain += foldUnits(element);
  }
  if (elements.size() > 1 && sameRegistryName(elements.front(), u"software")) {
    candidates.push_back(u"software\\wow6432node" + plain.substr(std::u16string_view(u"software").size()));
  }
  candidates.push_back(plain);
  return candidates;
}

}  // namespace

// The hive is kept as text with the places of its key blocks; names are decoded only as far
// as a lookup needs and values only for the keys an export asks for, so a large hive costs
// one pass over its text to load.
struct RegistryHive::Impl {
  struct KeyBlock {
    std::uint32_t header;  // just after the '[' of the key's line; its value lines follow
    PackedDigest digest;
  };

  struct Node {
    Units storedName;
    std::vector<std::size_t> blocks;  // places in `blocks` of the hive
    std::map<Units, Node> children;  // by folded name: Wine's order
  };

  std::shared_ptr<const void> owner;  // what keeps `text` alive: a string or a file read into memory
  std::string_view text;
  // A deque grows without copying what it holds: a hive of bare key lines needs no more than
  // the index itself at any moment.
  std::deque<KeyBlock> blocks;
  bool isWineRegistry = false;
  // Exports already made: the hive never changes, and the course window asks for the same key
  // as the inventory before it. (One thread at a time, as everything in the utility.)
  mutable std::map<std::string, std::optional<std::string>, std::less<>> exports;

  void index();
  std::optional<std::string> exportKey(std::string_view keyAsTyped) const;
  std::size_t bodyEnd(std::size_t block) const;
  std::string_view header(std::size_t block) const;
  std::optional<std::vector<Units>> storedPath(std::size_t block) const;
  std::vector<Value> values(const Node& node) const;
  RegistryKeyTree tree(const Node& node) const;
};

void RegistryHive::Impl::index() {
  const std::string_view all(text);
  LineReader first(all, 0, all.size());
  std::string_view line;
  if (!first.next(line) || line != kVersionLine) return;
  if (all.size() >= std::numeric_limits<std::uint32_t>::max()) return;  // no registry is that large
  isWineRegistry = true;

  // A key line is a line whose first character after any blanks is '[': find the brackets and
  // keep those that open a line.
  const char* const data = all.data();
  const auto offset = [data](const void* at) { return static_cast<std::size_t>(static_cast<const char*>(at) - data); };
  const void* found = std::memchr(data, '\n', all.size());
  std::size_t at = found != nullptr ? offset(found) : all.size();
  while (at < all.size()) {
    found = std::memchr(data + at, '[', all.size() - at);
    if (found == nullptr) break;
    const std::size_t bracket = offset(found);
    std::size_t lineStart = bracket;
    while (isBlank(data[lineStart - 1])) --lineStart;  // stops at the first line's '\n' at the latest
    if (data[lineStart - 1] == '\n') {
      // The digest stops at the line's end.
      blocks.push_back({static_cast<std::uint32_t>(bracket + 1), packDigest(digestOfLine(all.substr(bracket + 1)))});
    }
    at = bracket + 1;
  }
}

// Where a key's value lines end: at the start of the next key line (its blanks included).
std::size_t RegistryHive::Impl::bodyEnd(std::size_t block) const {
  if (block + 1 == blocks.size()) return text.size();
  std::size_t lineStart = blocks[block + 1].header - 1;
  while (isBlank(text[lineStart - 1])) --lineStart;
  return lineStart;
}

std::string_view RegistryHive::Impl::header(std::size_t block) const {
  const std::size_t start = blocks[block].header;
  std::string_view line = text.substr(start, bodyEnd(block) - start);
  line = line.substr(0, line.find('\n'));
  return line.substr(0, line.find('\0'));  // Wine reads a line as a C string
}

// The key's path as stored, or nothing for a key line that Wine would not load: no closing
// bracket, or a path beyond what the registry can hold.
std::optional<std::vector<Units>> RegistryHive::Impl::storedPath(std::size_t block) const {
  Units path;
  if (unescape(header(block), 0, ']', path) == std::string_view::npos) return std::nullopt;
  std::vector<Units> elements = splitPath(path);
  if (elements.size() > kMaxKeyDepth) return std::nullopt;
  for (const auto& element : elements) {
    if (element.size() > kMaxKeyNameLength) return std::nullopt;
  }
  return elements;
}

std::vector<Value> RegistryHive::Impl::values(const Node& node) const {
  std::vector<Value> values;
  Value value;
  // A name given twice (a key block repeated) keeps its place and takes the later data. Past a
  // few values the places are found by folded name, so a key of 100,000 values stays linear.
  constexpr std::size_t kFewValues = 8;
  std::unordered_map<Units, std::size_t> places;
  const auto earlierPlace = [&](const Units& name) -> std::optional<std::size_t> {
    if (values.size() <= kFewValues) {
      for (std::size_t k = 0; k < values.size(); ++k) {
        if (sameRegistryName(values[k].name, name)) return k;
      }
      return std::nullopt;
    }
    if (places.empty()) {
      for (std::size_t k = 0; k < values.size(); ++k) places.emplace(foldUnits(values[k].name), k);
    }
    const auto found = places.find(foldUnits(name));
    return found != places.end() ? std::optional<std::size_t>(found->second) : std::nullopt;
  };
  for (const std::size_t block : node.blocks) {
    LineReader lines(text, blocks[block].header, bodyEnd(block));
    std::string_view line;
    lines.next(line);  // the key line itself
    while (lines.next(line)) {
      const std::size_t i = skipBlanks(line, 0);
      if (i >= line.size() || (line[i] != '"' && line[i] != '@')) continue;
      if (!parseValue(line, i, lines, value)) continue;
      if (const auto earlier = earlierPlace(value.name)) {
        values[*earlier] = value;
        continue;
      }
      if (!places.empty()) places.emplace(foldUnits(value.name), values.size());
      values.push_back(value);
    }
  }
  return values;
}

RegistryKeyTree RegistryHive::Impl::tree(const Node& node) const {
  RegistryKeyTree key;
  key.name = node.storedName;
  key.values = values(node);
  key.subkeys.reserve(node.children.size());
  for (const auto& [folded, child] : node.children) key.subkeys.push_back(tree(child));
  return key;
}

RegistryHive::RegistryHive() : impl_(std::make_unique<Impl>()) {}
RegistryHive::~RegistryHive() = default;
RegistryHive::RegistryHive(RegistryHive&&) noexcept = default;
RegistryHive& RegistryHive::operator=(RegistryHive&&) noexcept = default;

RegistryHive RegistryHive::parse(std::string_view hiveText) { return parseOwned(std::string(hiveText)); }

RegistryHive RegistryHive::parseOwned(std::string hiveText) {
  auto owned = std::make_shared<const std::string>(std::move(hiveText));
  RegistryHive hive;
  hive.impl_->text = *owned;
  hive.impl_->owner = std::move(owned);
  hive.impl_->index();
  return hive;
}

RegistryHive RegistryHive::parse(std::shared_ptr<const FileContent> content) {
  RegistryHive hive;
  hive.impl_->text = content->bytes();
  hive.impl_->owner = std::move(content);
  hive.impl_->index();
  return hive;
}

bool RegistryHive::isWineRegistry() const { return impl_->isWineRegistry; }

std::optional<std::string> RegistryHive::exportKey(std::string_view keyAsTyped) const {
  auto made = impl_->exports.find(keyAsTyped);
  if (made == impl_->exports.end()) made = impl_->exports.emplace(keyAsTyped, impl_->exportKey(keyAsTyped)).first;
  return made->second;
}

std::optional<std::string> RegistryHive::Impl::exportKey(std::string_view keyAsTyped) const {
  const std::vector<Units> candidates = storedKeyCandidates(keyAsTyped);
  for (const auto& wanted : candidates) {
    const std::size_t depth = splitPath(wanted).size();
    const PathDigest wantedDigest = digestOfPath(wanted);
    Impl::Node root;
    bool found = false;
    for (std::size_t block = 0; block < blocks.size(); ++block) {
      if (!mayBeAtOrBelow(blocks[block].digest, wantedDigest)) continue;
      const std::size_t start = blocks[block].header;
      if (!isAtOrBelow(text.substr(start, bodyEnd(block) - start), wanted)) continue;
      const auto stored = storedPath(block);
      if (!stored) continue;
      found = true;
      // Keys that hold only sub-keys have no block of their own: the path creates them.
      Impl::Node* node = &root;
      for (std::size_t k = depth; k < stored->size(); ++k) {
        auto [it, created] = node->children.try_emplace(foldUnits((*stored)[k]));
        if (created) it->second.storedName = (*stored)[k];
        node = &it->second;
      }
      node->blocks.push_back(block);
    }
    if (!found) continue;
    return registryExportText(keyAsTyped, tree(root));
  }
  return std::nullopt;
}

namespace {

// Finds key lines at or below any of the wanted paths in complete lines of hive text. Most
// key lines of a hive are plain ASCII: those are compared byte by byte with the wanted path
// as the hive would spell it, and only a line that matches, or differs at an escape or a
// non-ASCII byte, goes through the full decoding comparison.
class KeyLineFinder {
 public:
  explicit KeyLineFinder(std::vector<Units> wanted) : wanted_(std::move(wanted)) {
    for (const auto& path : wanted_) {
      std::string spelled;
      for (char16_t unit : path) {
        if (unit == kSeparator) {
          spelled += "\\\\";
        } else if (unit < 0x80 && unit != '[' && unit != ']') {
          spelled += static_cast<char>(unit);  // folded already: lower case
        } else {
          spelled.clear();  // no plain spelling: always the full comparison
          break;
        }
      }
      spelled_.push_back(std::move(spelled));
    }
  }

  // Whether a key line in text[at, text.size()) names a wanted key; text starts at a line start
  // and ends with a complete line.
  bool findIn(std::string_view text, std::size_t at) const {
    const char* const data = text.data();
    while (at < text.size()) {
      const void* opening = std::memchr(data + at, '[', text.size() - at);
      if (opening == nullptr) return false;
      const std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(opening) - data);
      std::size_t lineStart = bracket;
      while (lineStart > 0 && isBlank(data[lineStart - 1])) --lineStart;
      if ((lineStart == 0 || data[lineStart - 1] == '\n') && names(text.substr(bracket + 1))) return true;
      at = bracket + 1;
    }
    return false;
  }

 private:
  bool names(std::string_view line) const {
    for (std::size_t k = 0; k < wanted_.size(); ++k) {
      if (!mayName(line, spelled_[k])) continue;
      if (isAtOrBelow(line, wanted_[k])) return true;
    }
    return false;
  }

  // False only when the line certainly names neither the key nor one below it.
  static bool mayName(std::string_view line, const std::string& spelled) {
    if (spelled.empty()) return true;
    const std::size_t n = std::min(line.size(), spelled.size());
    for (std::size_t i = 0; i < n; ++i) {
      char c = line[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
      if (c == spelled[i]) continue;
      return c == '\\' || static_cast<unsigned char>(c) >= 0x80;  // an escape may still match
    }
    return true;
  }

  std::vector<Units> wanted_;
  std::vector<std::string> spelled_;
};

// The first line of a Wine registry file.
bool startsWithVersionLine(std::string_view text) {
  std::string_view first = text.substr(0, text.find('\n'));
  if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
  return first == RegistryHive::kVersionLine;
}

}  // namespace

Result<bool> hiveFileHasKey(SequentialFile& file, std::string_view keyAsTyped) {
  std::vector<Units> candidates = storedKeyCandidates(keyAsTyped);
  if (candidates.empty()) return false;
  const KeyLineFinder finder(std::move(candidates));

  // Complete lines are searched piece by piece, read rather than mapped (a file cut short
  // under a mapping would kill the program); the unfinished last line waits for the next piece.
  constexpr std::size_t kPiece = 256 << 10;
  constexpr std::size_t kLongestKeyLine = 16 << 20;  // far beyond what a registry key path can be
  std::string buffer(kPiece, '\0');
  std::size_t filled = 0;
  std::size_t searchFrom = 0;  // the carried bytes before this hold no line end
  bool checkedVersion = false;
  bool insideLongLine = false;  // the buffer's start lies in a line already given up on
  bool ended = false;
  while (!ended) {
    if (filled == buffer.size()) {
      // One line fills the buffer. Only a key line is worth keeping whole; any other is skipped.
      if (!checkedVersion) return false;
      std::size_t first = 0;
      while (first < filled && isBlank(buffer[first])) ++first;
      const bool keyLine = !insideLongLine && (first == filled || buffer[first] == '[');
      if (keyLine && buffer.size() < kLongestKeyLine) {
        buffer.resize(buffer.size() * 2);
      } else {
        filled = 0;
        searchFrom = 0;
        insideLongLine = true;
      }
    }
    const auto got = file.read(buffer.data() + filled, buffer.size() - filled);
    if (!got) return Result<bool>::failure(got.error());
    ended = *got == 0;
    filled += *got;

    const char* const data = buffer.data();
    const std::size_t found = std::string_view(data, filled).substr(searchFrom).rfind('\n');
    if (found == std::string_view::npos && !ended) {
      searchFrom = filled;
      continue;
    }
    const std::size_t complete = ended ? filled : searchFrom + found;
    const std::string_view text(data, complete);
    std::size_t at = 0;
    if (insideLongLine) {
      const std::size_t lineEnd = text.find('\n');
      at = lineEnd != std::string_view::npos ? lineEnd + 1 : complete;
      insideLongLine = false;
    }
    if (!checkedVersion) {
      if (!startsWithVersionLine(text)) return false;
      checkedVersion = true;
    }
    if (finder.findIn(text, at)) return true;
    const std::size_t rest = filled - std::min(filled, complete + 1);
    std::memmove(buffer.data(), data + filled - rest, rest);
    filled = rest;
    searchFrom = rest;
  }
  return false;
}

}  // namespace fwx
