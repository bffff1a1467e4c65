#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "widgets/WindowPlacement.h"

namespace fwx {

// The windows' places, kept in the program's settings file beside the prefix chosen last
// ([WindowGeometry], prefixes/WindowPlacesText.h). The file is read once, when a place is
// first asked for; each place given is written at once, the file's other sections kept. A
// file that cannot be read or written is only logged: the windows then open at their
// centred places, which is no loss to the player worth a message.
class RememberedPlaces : public WindowPlaceMemory {
 public:
  explicit RememberedPlaces(std::filesystem::path settingsFile);

  std::optional<ScreenRect> recall(const std::string& window) override;
  void remember(const std::string& window, ScreenRect place) override;

 private:
  void readOnce();

  std::filesystem::path file_;
  std::map<std::string, ScreenRect> places_;
  bool read_ = false;
};

}  // namespace fwx
