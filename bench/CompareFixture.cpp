/*
 * Makes the course lists the comparison benchmarks measure and writes them as players' course
 * lists. Every list is drawn from one generated pool of numbered course names using a fixed
 * mt19937 seed, so each program gets identical lists. comparePlayerLists builds its eight lists
 * once and keeps them. writePlayerLists points the workspace at a separate list folder before
 * writing, and it stops the run on any failure.
 */
#include "CompareFixture.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "BenchPrefix.h"
#include "platform/files/TextFile.h"

namespace fwx::bench {

namespace {

constexpr std::size_t kCoursePool = 36'000;  // every list holds most of these
// 32,767 - 700 = 32,067 distinct courses from the 36,000 of the pool, plus 700 drawn again.
constexpr std::size_t kRepeatsEach = 700;    // courses a list holds twice

// Course names of varied length, as players name them.
std::vector<std::string> coursePool(std::size_t size = kCoursePool) {
  static const char* const kPlaces[] = {"Pebble Creek",    "St Aldous",       "Harbour Town", "Mossy Oak",
                                        "Whistling Pines", "Kingsbarn Links", "Red Rock",     "Old Mill",
                                        "Cypress Bay",     "Eagle Ridge"};
  static const char* const kKinds[] = {" Golf Club", " Links", " Country Club", "", " National", " (Fantasy)"};
  std::vector<std::string> pool;
  pool.reserve(size);
  char text[96];
  for (std::size_t n = 0; n < size; ++n) {
    // The trailing number keeps every name distinct. For example, n = 23 gives kPlaces[3] and
    // kKinds[(23 / 10) % 6] = kKinds[2], which is "Mossy Oak Country Club 23".
    std::snprintf(text, sizeof text, "%s%s %zu", kPlaces[n % 10], kKinds[(n / 10) % 6], n);
    pool.emplace_back(text);
  }
  return pool;
}

}  // namespace

// Each player has a random share of the pool, some courses twice, in his own order.
const std::vector<Lines>& comparePlayerLists() {
  static const std::vector<Lines> lists = [] {
    const std::vector<std::string> pool = coursePool();
    std::mt19937 random(20240611);
    std::vector<Lines> made;
    for (std::size_t p = 0; p < kComparePlayers; ++p) {
      Lines list = pool;
      std::shuffle(list.begin(), list.end(), random);
      // After the shuffle, the first 32,067 entries are a random distinct share of the pool.
      list.resize(kCompareCoursesEach - kRepeatsEach);
      for (std::size_t r = 0; r < kRepeatsEach; ++r) {
        // Repeats are drawn only from the distinct part, so every repeated course is also in the
        // list already.
        list.push_back(list[random() % (kCompareCoursesEach - kRepeatsEach)]);
      }
      // A second shuffle scatters the repeats, which were all appended at the end.
      std::shuffle(list.begin(), list.end(), random);
      // Copied in order, so the texts lie in memory as a list read from its file does.
      made.emplace_back(list.begin(), list.end());
    }
    return made;
  }();
  return lists;
}

std::vector<Lines> twoPlayerLists(std::size_t coursesEach) {
  // For example, coursesEach = 1000 gives a pool of 1500 names. Player 0 takes 0 to 999 and player
  // 1 takes 500 to 1499, so they share 500 to 999.
  const std::vector<std::string> pool = coursePool(coursesEach + coursesEach / 2);
  std::mt19937 random(20240612);
  std::vector<Lines> lists;
  for (std::size_t p = 0; p < 2; ++p) {
    const auto first = pool.begin() + static_cast<std::ptrdiff_t>(p * (coursesEach / 2));
    Lines list(first, first + static_cast<std::ptrdiff_t>(coursesEach));
    std::shuffle(list.begin(), list.end(), random);
    lists.push_back(std::move(list));
  }
  return lists;
}

std::vector<std::string> writePlayerLists(const WineMachine& machine, Workspace& workspace,
                                          const std::vector<Lines>& lists) {
  // This changes the caller's workspace, so later reads through it find these lists and not the
  // prefix's stored ones.
  workspace.listFolder = "C:\\Tarvesk PGA Compare Bench\\";
  std::vector<std::string> players;
  for (std::size_t p = 0; p < lists.size(); ++p) {
    players.push_back("Player" + std::to_string(p + 1));
    const auto path = machine.hostPath(workspace.playerCourseList(players.back()));
    if (!path) fail("the list folder has no place on this prefix");
    std::error_code ec;
    // A failure here is ignored; writeTextLines then reports it.
    std::filesystem::create_directories(path->parent_path(), ec);
    if (auto written = writeTextLines(*path, lists[p]); !written) fail(written.error().message);
  }
  return players;
}

std::vector<std::string> writeComparePlayerLists(const WineMachine& machine, Workspace& workspace) {
  return writePlayerLists(machine, workspace, comparePlayerLists());
}

}  // namespace fwx::bench
