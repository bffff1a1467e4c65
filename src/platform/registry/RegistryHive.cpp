#include "platform/registry/RegistryHive.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/registry/HiveKeyPaths.h"
#include "platform/registry/HiveText.h"
#include "platform/registry/HiveValues.h"
#include "platform/registry/RegistryExport.h"

namespace fwx {

using namespace hive;

namespace {

// Limits of a key path that Windows and Wine can create; a block beyond them is skipped.
constexpr std::size_t kMaxKeyNameLength = 256;
constexpr std::size_t kMaxKeyDepth = 512;

using Value = RegistryValue;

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
    std::map<Units, Node> children;   // by folded name: Wine's order
  };

  std::shared_ptr<const void> owner;  // what keeps `text` alive: a string or a file read into memory
  std::string_view text;
  // A deque grows without copying what it holds: a hive of bare key lines needs no more than
  // the index itself at any moment.
  std::deque<KeyBlock> blocks;
  bool isWineRegistry = false;
  // Exports already made: the hive never changes, and the course window asks for the same key
  // as the inventory before it. Unlocked: the hive, like the machine that holds it, is used by
  // the interface thread only; background work (the library check) is handed what it reads.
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

}  // namespace fwx
