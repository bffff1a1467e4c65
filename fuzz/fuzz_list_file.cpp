// Course lists received from other players: any bytes, NULs, long lines, CR, LF or CR LF line
// ends. The first byte says how many players the lines are dealt to, in turn. The fast
// comparison must give exactly what the direct search gives.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "comparison/Comparison.h"
#include "platform/files/FileContent.h"
#include "text/Lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > fwx::kTextFileLimit) return 0;  // the program never reads a larger list
  const std::size_t players = 1 + data[0] % 8;
  const fwx::Lines lines = fwx::splitLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  // What is read back after the utility wrote it is what it wrote.
  FWX_FUZZ_CHECK(fwx::splitLines(fwx::joinLines(lines)) == lines);

  std::vector<fwx::Lines> lists(players);
  for (std::size_t at = 0; at < lines.size(); ++at) lists[at % players].push_back(lines[at]);
  const fwx::Lines common = fwx::commonCourses(lists);
  FWX_FUZZ_CHECK(common == fwx::commonCoursesByDirectSearch(lists));
  FWX_FUZZ_CHECK(common.size() <= lists.front().size());
  return 0;
}
