#pragma once

#include <QSettings>
#include <optional>

#include "prefixes/ui/PrefixChoice.h"

namespace fwx {

// The prefix the user last chose in the chooser or by folder, kept in the user's settings
// (~/.config/fairwaydex/fairwaydex.conf in the program).
class RememberedPrefix {
 public:
  explicit RememberedPrefix(QSettings& settings) : settings_(settings) {}

  // The remembered prefix while it is still a Wine prefix; nothing otherwise.
  std::optional<PrefixChoice> load() const;
  void save(const PrefixChoice& prefix);

 private:
  QSettings& settings_;
};

// The program's settings: the user's configuration folder, organisation and file both named
// after the program.
QSettings* newProgramSettings(QObject* parent);

}  // namespace fwx
