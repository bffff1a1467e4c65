#include "text/Lines.h"

#include <algorithm>
#include <cstring>

namespace fwx {
namespace {

// Hands each line of the text to `take`, without its line end. The next CR and the next LF are
// each found with memchr and kept until the scan passes them, so each byte is looked at about
// once even in a file with only one kind of line end.
template <class Take>
void forEachLine(std::string_view bytes, Take take) {
  const std::size_t size = bytes.size();
  if (size == 0) return;
  const auto next = [&](char c, std::size_t from) {
    const void* found = std::memchr(bytes.data() + from, c, size - from);
    return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) : size;
  };
  std::size_t nextCr = next('\r', 0);
  std::size_t nextLf = next('\n', 0);
  for (std::size_t start = 0; start < size;) {
    if (nextCr < start) nextCr = next('\r', start);
    if (nextLf < start) nextLf = next('\n', start);
    const std::size_t end = std::min(nextCr, nextLf);
    take(bytes.substr(start, end - start));
    start = end + (end == nextCr && nextLf == end + 1 ? 2 : 1);
  }
}

}  // namespace

Lines splitLines(std::string_view bytes) {
  Lines lines;
  forEachLine(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

LineViews splitLineViews(std::string_view bytes) {
  LineViews lines;
  forEachLine(bytes, [&lines](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::string joinLines(const Lines& lines) {
  std::size_t total = 0;
  for (const auto& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace fwx
