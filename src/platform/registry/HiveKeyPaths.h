#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/registry/HiveText.h"

// The key paths of Wine's registry file: where a key asked for may be stored, whether a key
// line names it or a key below it, and the digests by which the hive's index rules out almost
// every key of a large hive without reading its text again.
namespace fwx::hive {

// A name or path folded the way the registry compares names (foldRegistryUnit).
Units foldUnits(UnitsView units);

// Splits a key path at its backslashes; empty elements (doubled or trailing separators) go,
// as they do when Wine walks a path.
std::vector<Units> splitPath(UnitsView path);

// The paths under which a HKEY_LOCAL_MACHINE key given as typed may be stored, folded, in the
// order they are looked up: Software\Wow6432Node\... first, then the path itself. Nothing for
// a key outside HKEY_LOCAL_MACHINE.
std::vector<Units> storedKeyCandidates(std::string_view keyAsTyped);

// Whether the bracketed key path that starts at line[0] names the key `wanted` (folded,
// elements joined by one backslash) or a key below it. Decodes only as far as it must, plain
// characters without a detour, so that a scan over every key of a large hive stays cheap.
bool isAtOrBelow(std::string_view line, UnitsView wanted);

// The first elements of a key path, folded and hashed, kept beside each key so that a lookup
// rules out almost every key of a large hive without reading its text again.
inline constexpr std::size_t kDigestDepth = 3;

struct PathDigest {
  std::array<std::uint32_t, kDigestDepth> hashes{};  // of the first one, two, three elements
  std::uint8_t elements = 0;                         // how many of those there are
  bool whole = false;                                // the path has no elements beyond them
};

// The digest of a key line's path, read as it stands: printable ASCII names joined by single
// "\\" separators. It stops short at anything else (an escape, a non-ASCII byte), which
// leaves the rest of the path to a full comparison.
PathDigest digestOfLine(std::string_view line);

// The digest of a wanted path (folded, elements joined by one backslash), as deep as its
// elements are plain ASCII.
PathDigest digestOfPath(UnitsView wanted);

// What the index keeps of a key line's digest, in four bytes: the hash of its deepest digested
// element, with the element count and `whole` in the three low bits. A hive of bare key lines
// has a key every few bytes, so the index must stay small beside the text.
using PackedDigest = std::uint32_t;
inline constexpr PackedDigest kDigestFlags = 7;
inline constexpr PackedDigest kWholeFlag = 4;

inline PackedDigest packDigest(const PathDigest& digest) {
  const PackedDigest deepest = digest.elements > 0 ? digest.hashes[digest.elements - 1] : 0;
  return (deepest & ~kDigestFlags) | (digest.whole ? kWholeFlag : 0) | digest.elements;
}

// Whether a key with digest `key` can be the wanted key or below it: false rules it out,
// true leaves it to the full comparison.
inline bool mayBeAtOrBelow(PackedDigest key, const PathDigest& wanted) {
  if (wanted.elements == 0) return true;
  const std::size_t keyElements = key & 3;
  if (keyElements == wanted.elements) {
    return (key & ~kDigestFlags) == (wanted.hashes[wanted.elements - 1] & ~kDigestFlags);
  }
  if (keyElements > wanted.elements) return true;  // the hash of that depth is not kept
  return (key & kWholeFlag) == 0;                  // a path with fewer elements is above the wanted key
}

}  // namespace fwx::hive
