#pragma once

#include <chrono>
#include <thread>

namespace fwx::test {

// Polls `condition` until it holds or `limit` has passed (a stuck wait fails its test instead
// of hanging the run); whether it came to hold.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace fwx::test
