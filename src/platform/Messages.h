#pragma once

#include <string>
#include <vector>

namespace fwx {

// One thing the user must be told: the text names things as the user knows them (a file by
// its Windows path), the detail may add the system's own words (a host path, a reason).
struct Message {
  std::string text;
  std::string detail{};
  bool operator==(const Message&) const = default;
};

// Where the utility's messages go: a message box with one OK button and the application's
// title in the program, a recorder in tests. Texts are 8-bit (Windows-1252) like all the
// utility's text; `detail` is an optional second paragraph (the system's reason, say).
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void show(const std::string& text, const std::string& detail = {}) = 0;

  // Several messages of one action in one box, a line each; nothing when there are none.
  void showAll(const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    std::string text;
    for (const auto& line : texts) text += (text.empty() ? "" : "\r\n") + line;
    show(text);
  }
  void showAll(const std::vector<Message>& messages) {
    if (messages.empty()) return;
    std::string text;
    std::string detail;
    for (const auto& message : messages) {
      text += (text.empty() ? "" : "\r\n") + message.text;
      if (!message.detail.empty()) detail += (detail.empty() ? "" : "\r\n") + message.detail;
    }
    show(text, detail);
  }
};

}  // namespace fwx
