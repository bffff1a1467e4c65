#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/WineMachine.h"
#include "session/Workspace.h"

// The prefix every benchmark runs on: a keen player's collection (5,000 courses, 2,000
// libraries, a system.reg of about 20 MB), with the utility's folders made and a player named,
// as the program leaves it after its first start.
namespace fwx::bench {

class BenchPrefix {
 public:
  // The one prefix of this process: $FWX_BENCH_PREFIX (made by `fwx-make-prefix bench`, or
  // built there when the folder is empty or missing), else a temporary one removed at exit.
  static BenchPrefix& instance();

  const std::filesystem::path& root() const { return root_; }
  const Workspace& workspace() const { return workspace_; }
  const std::string& playerName() const { return playerName_; }

  // A machine that has read nothing yet, as at the program's start.
  std::unique_ptr<WineMachine> freshMachine() const;

  ~BenchPrefix();
  BenchPrefix(const BenchPrefix&) = delete;
  BenchPrefix& operator=(const BenchPrefix&) = delete;

 private:
  BenchPrefix();

  std::filesystem::path root_;
  bool temporary_ = false;
  Workspace workspace_;
  std::string playerName_ = "Benchmark";
};

// Stops the whole run with a message: a benchmark over a broken prefix measures nothing.
[[noreturn]] void fail(const std::string& what);

}  // namespace fwx::bench
