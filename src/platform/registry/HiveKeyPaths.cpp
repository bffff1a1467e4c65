/*
 * Turns a HKEY_LOCAL_MACHINE key as typed into the folded paths it may be stored under, tests
 * bracketed key lines against such a path, and hashes the first path elements into digests.
 * storedKeyCandidates decodes the typed bytes as CP1252, splits them with splitPath and folds each
 * element with foldUnits. isAtOrBelow walks a key line once, folding each decoded unit against the
 * wanted path. digestOfLine and digestOfPath hash names the same way, FNV-1a over plain ASCII
 * units with one backslash unit between elements. digestOfLine lowers ASCII capitals itself, while
 * digestOfPath takes a path that is already folded.
 */
#include "platform/registry/HiveKeyPaths.h"

#include "platform/registry/RegistryExport.h"
#include "text/Cp1252.h"

namespace fwx::hive {
namespace {

constexpr std::string_view kMachineRoot = "HKEY_LOCAL_MACHINE\\";

// Every digest starts from this value; the multiplier in hashStep is the matching FNV prime.
constexpr std::uint32_t kHashStart = 2166136261u;  // FNV-1a

std::uint32_t hashStep(std::uint32_t hash, std::uint32_t unit) { return (hash ^ unit) * 16777619u; }

// The only characters a digest hashes: printable ASCII except the separator and the bracket that
// closes a key line. Anything else stops a digest.
bool isPlainNameChar(std::uint32_t c) { return c >= 0x20 && c <= 0x7E && c != '\\' && c != ']'; }

}  // namespace

Units foldUnits(UnitsView units) {
  Units folded(units);
  for (auto& unit : folded) unit = foldRegistryUnit(unit);
  return folded;
}

std::vector<Units> splitPath(UnitsView path) {
  std::vector<Units> elements;
  std::size_t start = 0;
  // The test is <= so that the element after the last separator is taken too: for u"a\\\\b\\"
  // start runs 0, 2, 3, 5, 6 and the result is only "a" and "b".
  while (start <= path.size()) {
    std::size_t stop = path.find(kSeparator, start);
    if (stop == UnitsView::npos) stop = path.size();
    if (stop > start) elements.emplace_back(path.substr(start, stop - start));
    start = stop + 1;
  }
  return elements;
}

std::vector<Units> storedKeyCandidates(std::string_view keyAsTyped) {
  // A key shorter than the root cannot lie under HKEY_LOCAL_MACHINE, so there is nothing to look
  // up.
  if (keyAsTyped.size() < kMachineRoot.size()) return {};
  for (std::size_t i = 0; i < kMachineRoot.size(); ++i) {
    if (foldRegistryUnit(static_cast<unsigned char>(keyAsTyped[i])) != foldRegistryUnit(kMachineRoot[i])) {
      return {};
    }
  }
  Units typed;
  for (char c : keyAsTyped.substr(kMachineRoot.size())) {
    // Each byte becomes one unit, its CP1252 code point, so a key typed in that code page compares
    // with the hive's UTF-16 names.
    typed += static_cast<char16_t>(cp1252ToCodePoint(static_cast<unsigned char>(c)));
  }
  const std::vector<Units> elements = splitPath(typed);
  // The root alone, or the root followed only by separators, names no key below it.
  if (elements.empty()) return {};

  std::vector<Units> candidates;
  Units plain;
  // The elements are joined again with single separators, so doubled separators in the typed key
  // are gone.
  for (const auto& element : elements) {
    if (!plain.empty()) plain += kSeparator;
    plain += foldUnits(element);
  }
  // Only a path below Software gets the Wow6432Node candidate: "HKEY_LOCAL_MACHINE\Software\Foo"
  // gives "software\wow6432node\foo", then "software\foo", because substr drops the first
  // element's eight units and keeps "\foo".
  if (elements.size() > 1 && sameRegistryName(elements.front(), u"software")) {
    candidates.push_back(u"software\\wow6432node" + plain.substr(std::u16string_view(u"software").size()));
  }
  candidates.push_back(plain);
  return candidates;
}

bool isAtOrBelow(std::string_view line, UnitsView wanted) {
  std::size_t i = 0;
  std::size_t matched = 0;
  bool started = false;
  bool separated = false;
  Units decoded;
  while (i < line.size()) {
    const char c = line[i];
    // The closing bracket names the key only when all of wanted has matched, so [software\fo]
    // tested against software\foo is false.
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
        // The line starts a new element where wanted's element still goes on: the line
        // [software\foo\x] tested against software\foobar stops here.
        if (wanted[matched] != kSeparator) return false;
        ++matched;
        separated = false;
      }
      started = true;
      // A unit beyond the end of wanted with no separator before it (foobar tested against foo),
      // or any differing unit, rules the line out.
      if (matched == wanted.size() || foldRegistryUnit(unit) != wanted[matched]) return false;
      ++matched;
    }
  }
  // A line that ends without its closing bracket names nothing.
  return false;
}

PathDigest digestOfLine(std::string_view line) {
  PathDigest digest;
  std::uint32_t hash = kHashStart;
  bool inName = false;
  std::size_t k = 0;
  while (k < line.size()) {
    const char c = line[k];
    if (c == ']') {
      // Reaching the bracket means the whole path was read; "[]" has no elements and still counts
      // as whole.
      if (inName) digest.hashes[digest.elements++] = hash;
      digest.whole = inName || digest.elements == 0;
      break;
    }
    if (isPlainNameChar(static_cast<unsigned char>(c))) {
      // Capitals are lowered, so [Software] and [software] hash alike.
      hash = hashStep(hash, static_cast<std::uint32_t>(c >= 'A' && c <= 'Z' ? c + 32 : c));
      inName = true;
      ++k;
      continue;
    }
    // A separator between two names ends an element.
    if (c != '\\' || !inName || k + 2 >= line.size() || line[k + 1] != '\\' ||
        !isPlainNameChar(static_cast<unsigned char>(line[k + 2]))) {
      // Here an element is being read, so its hash is dropped and whole stays false. That happens
      // at a single-backslash escape, a non-ASCII byte, or a separator with no plain name after
      // it.
      break;
    }
    digest.hashes[digest.elements++] = hash;
    // At depth three the digest stops with whole false: [a\\b\\c\\d] keeps three hashes, while
    // [a\\b\\c] reaches its bracket and is whole.
    if (digest.elements == kDigestDepth) break;
    hash = hashStep(hash, '\\');
    inName = false;
    k += 2;
  }
  return digest;
}

PathDigest digestOfPath(UnitsView wanted) {
  PathDigest digest;
  std::uint32_t hash = kHashStart;
  // Taking k == size ends the last element the way a separator does.
  for (std::size_t k = 0; k <= wanted.size() && digest.elements < kDigestDepth; ++k) {
    if (k == wanted.size() || wanted[k] == kSeparator) {
      digest.hashes[digest.elements++] = hash;
      hash = hashStep(hash, '\\');
      continue;
    }
    // A unit outside plain ASCII leaves the digest at the elements already finished.
    if (!isPlainNameChar(wanted[k])) break;
    hash = hashStep(hash, wanted[k]);
  }
  return digest;
}

}  // namespace fwx::hive
