#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

#include "platform/Messages.h"

namespace fwx {

inline const QString kApplicationTitle = QStringLiteral("Tarvesk's Fairwaydex");

// Messages as message boxes with a single OK button and the application's title.
class MessageBoxes : public Messages {
 public:
  void show(const std::string& text, const std::string& detail = {}) override;
};

// The box a message is shown in, not yet shown. Its text takes at most half the height of the
// screen it opens on: a longer message (an import's summary of 150 files, say) keeps its first
// line above, the one to read first, and the rest goes with the detail into a scrollable
// details area, open at once. So the box and its OK button always fit on the screen.
std::unique_ptr<QMessageBox> messageBox(const std::string& text, const std::string& detail, QWidget* parent);

}  // namespace fwx
