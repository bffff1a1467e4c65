// Importing received course lists: 8 lists of 32,767 courses each stored into the list folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "BenchPrefix.h"
#include "exchange/ListImport.h"
#include "platform/Messages.h"

namespace fwx::bench {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t kPlayers = 8;
constexpr std::size_t kCoursesEach = 32'767;

class NoMessages : public Messages {
 public:
  void show(const std::string&, const std::string&) override {}
};

// The received files, made once beside the prefix: course names of varied length, CR LF, as
// another player's copy writes its list.
const std::vector<fs::path>& receivedFiles() {
  static const std::vector<fs::path> files = [] {
    const fs::path folder = BenchPrefix::instance().root() / "received-lists";
    std::error_code ec;
    fs::create_directories(folder, ec);
    static const char* const kPlaces[] = {"Pebble Creek",    "St Aldous", "Harbour Town",
                                          "Mossy Oak",       "Red Rock",  "Whistling Pines",
                                          "Kingsbarn Links", "Old Mill",  "Eagle Ridge"};
    std::mt19937 random(20261213);
    std::vector<fs::path> made;
    char line[96];
    for (std::size_t p = 0; p < kPlayers; ++p) {
      std::string bytes;
      for (std::size_t n = 0; n < kCoursesEach; ++n) {
        const int length = std::snprintf(line, sizeof line, "%s Golf Club %u\r\n", kPlaces[random() % 9],
                                         static_cast<unsigned>(random() % 40'000));
        bytes.append(line, static_cast<std::size_t>(length));
      }
      made.push_back(folder / ("Player" + std::to_string(p + 1) + ".Course.List.csv"));
      std::ofstream(made.back(), std::ios::binary) << bytes;
    }
    return made;
  }();
  return files;
}

// The import as the menu runs it, into a list folder of its own so that the stored lists of
// the prefix stay as they are. Each run finds the folder empty: every file is a new list.
void BM_Import_8x32767(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  Workspace workspace = prefix.workspace();
  workspace.listFolder = "C:\\Tarvesk PGA Import Bench\\";
  const fs::path listFolder = *machine->hostPath(workspace.listFolder);
  const auto& files = receivedFiles();
  NoMessages messages;
  const ImportQuestions questions;
  std::size_t imported = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(listFolder, ec);
    fs::create_directories(listFolder, ec);
    state.ResumeTiming();
    const auto imports = importReceivedLists(*machine, workspace, prefix.playerName(), files, questions, messages);
    imported = 0;
    for (const auto& file : imports) imported += file.outcome == ImportOutcome::Imported ? 1 : 0;
  }
  if (imported != kPlayers) state.SkipWithError("not every list was imported");
  state.counters["lists"] = static_cast<double>(imported);
}
BENCHMARK(BM_Import_8x32767)->Unit(benchmark::kMillisecond);

// The stored lists as an earlier list of each player: as many courses, the first one another.
void storeEarlierLists(const fs::path& listFolder, const std::vector<fs::path>& files) {
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes[0] = 'Q';
    std::ofstream(listFolder / file.filename(), std::ios::binary) << bytes;
  }
}

// The lists received again after a change: each is stored already, the question (both dates,
// both counts) is made and answered Replace.
void BM_Import_8x32767_Replacing(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  Workspace workspace = prefix.workspace();
  workspace.listFolder = "C:\\Tarvesk PGA Import Bench\\";
  const fs::path listFolder = *machine->hostPath(workspace.listFolder);
  const auto& files = receivedFiles();
  NoMessages messages;
  ImportQuestions questions;
  std::size_t asked = 0;
  questions.replace = [&](const ReplaceQuestion& question) {
    asked += question.storedCourses == kCoursesEach ? 1 : 0;
    return true;
  };
  std::error_code ec;
  fs::remove_all(listFolder, ec);
  fs::create_directories(listFolder, ec);
  std::size_t replaced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    storeEarlierLists(listFolder, files);
    state.ResumeTiming();
    asked = 0;
    const auto imports = importReceivedLists(*machine, workspace, prefix.playerName(), files, questions, messages);
    replaced = 0;
    for (const auto& file : imports) replaced += file.outcome == ImportOutcome::Replaced ? 1 : 0;
  }
  if (replaced != kPlayers || asked != kPlayers) state.SkipWithError("not every list was replaced");
  state.counters["lists"] = static_cast<double>(replaced);
}
BENCHMARK(BM_Import_8x32767_Replacing)->Unit(benchmark::kMillisecond);

// The same lists received again: each stored list is read and found the same, nothing asked
// or written.
void BM_Import_8x32767_UpToDate(benchmark::State& state) {
  const BenchPrefix& prefix = BenchPrefix::instance();
  const auto machine = prefix.freshMachine();
  Workspace workspace = prefix.workspace();
  workspace.listFolder = "C:\\Tarvesk PGA Import Bench\\";
  const fs::path listFolder = *machine->hostPath(workspace.listFolder);
  const auto& files = receivedFiles();
  NoMessages messages;
  const ImportQuestions questions;
  std::error_code ec;
  fs::remove_all(listFolder, ec);
  fs::create_directories(listFolder, ec);
  (void)importReceivedLists(*machine, workspace, prefix.playerName(), files, questions, messages);
  std::size_t upToDate = 0;
  for (auto _ : state) {
    const auto imports = importReceivedLists(*machine, workspace, prefix.playerName(), files, questions, messages);
    upToDate = 0;
    for (const auto& file : imports) upToDate += file.outcome == ImportOutcome::UpToDate ? 1 : 0;
  }
  if (upToDate != kPlayers) state.SkipWithError("not every list was found up to date");
  state.counters["lists"] = static_cast<double>(upToDate);
}
BENCHMARK(BM_Import_8x32767_UpToDate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fwx::bench
