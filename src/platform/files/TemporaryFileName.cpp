#include "platform/files/TemporaryFileName.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <random>

namespace fwx {

namespace {

std::uint64_t processSeed() {
  try {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
  } catch (...) {
    // No source of randomness: the clock still sets one run apart from another.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

// splitmix64: every count gives a well-spread 64-bit value.
std::uint64_t mixed(std::uint64_t value) {
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

std::mutex testNamesMutex;
std::deque<std::string> testNames;

}  // namespace

std::string nextTemporaryName() {
  {
    const std::lock_guard lock(testNamesMutex);
    if (!testNames.empty()) {
      std::string name = std::move(testNames.front());
      testNames.pop_front();
      return name;
    }
  }
  static const std::uint64_t seed = processSeed();
  static std::atomic<std::uint64_t> count{0};
  std::uint64_t bits = mixed(seed + 0x9E3779B97F4A7C15ull * ++count);
  // Digits and lower-case letters only: the 60 bits hold on a file system that ignores case.
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuv";
  std::string name = ".fwx";
  for (int digit = 0; digit < 12; ++digit) {
    name += kDigits[bits & 31];
    bits >>= 5;
  }
  name += kTemporaryFileSuffix;
  return name;
}

bool isTemporaryFileName(std::string_view name) {
  return name.size() > kTemporaryFileSuffix.size() && name.ends_with(kTemporaryFileSuffix);
}

void setTemporaryNamesForTesting(std::vector<std::string> names) {
  const std::lock_guard lock(testNamesMutex);
  testNames.assign(names.begin(), names.end());
}

}  // namespace fwx
