#pragma once

#include <QMessageBox>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Messages.h"

namespace fwx {

inline const QString kApplicationTitle = QStringLiteral("Tarvesk's Fairwaydex");

// Messages as message boxes with a single OK button and the application's title.
class MessageBoxes : public Messages {
 public:
  void show(const std::string& text, const std::string& detail = {}) override;
};

// While one lives, the message boxes shown open centred over the place `place` gives at that
// moment (a window's own area, in screen coordinates) instead of over the active window: a
// window's load raises its messages before the window is on the screen, and they belong over the
// place it is about to take, which its contents loaded so far decide. The latest one made
// counts; the one before counts again once it is gone.
class MessagesCentredOver {
 public:
  explicit MessagesCentredOver(std::function<QRect()> place);
  ~MessagesCentredOver();
  MessagesCentredOver(const MessagesCentredOver&) = delete;
  MessagesCentredOver& operator=(const MessagesCentredOver&) = delete;

  // The place message boxes open over now, if any.
  static std::optional<QRect> current();

 private:
  std::function<QRect()> before_;
};

// The box a message is shown in, not yet shown. Its text takes at most half the height of the
// screen it opens on: a longer message (an import's summary of 150 files, say) keeps its first
// line above, the one to read first, and the rest goes with the detail into a scrollable
// details area, open at once. So the box and its OK button always fit on the screen.
std::unique_ptr<QMessageBox> messageBox(const std::string& text, const std::string& detail, QWidget* parent);

}  // namespace fwx
