#pragma once

#include <QString>

#include "platform/Messages.h"

namespace fwx {

inline const QString kApplicationTitle = QStringLiteral("Tarvesk's Fairwaydex");

// Messages as message boxes with a single OK button and the application's title.
class MessageBoxes : public Messages {
 public:
  void show(const std::string& text, const std::string& detail = {}) override;
};

}  // namespace fwx
