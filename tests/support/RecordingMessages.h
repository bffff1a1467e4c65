#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"

namespace fwx::test {

// Records every message instead of showing a box, so tests can read what the user was told.
class RecordingMessages : public Messages {
 public:
  struct Shown {
    std::string text;
    std::string detail;
  };
  void show(const std::string& text, const std::string& detail = {}) override {
    shown.push_back({text, detail});
    if (onShow) onShow();
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& message : shown) out.push_back(message.text);
    return out;
  }
  void clear() { shown.clear(); }

  std::vector<Shown> shown;
  // Runs as each message is shown, to look at the windows at that moment.
  std::function<void()> onShow;
};

}  // namespace fwx::test
