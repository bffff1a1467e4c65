/*
 * Keeps the windows' places in memory and in the settings file: the first recall or remember reads
 * the file once, and each changed place rewrites only the WindowGeometry section; a failed read or
 * write is logged to placesLog and leaves the map as it is.
 */
#include "usersettings/ui/RememberedPlaces.h"

#include <QLoggingCategory>

#include "usersettings/ProgramSettingsFile.h"
#include "usersettings/WindowPlacesText.h"

namespace fwx {

namespace {
Q_LOGGING_CATEGORY(placesLog, "fairwaydex.places")
constexpr std::string_view kNotKnown = ", so the windows' places of the last run are not known.";
constexpr std::string_view kNotKept = ", so the windows' places are not remembered.";
}  // namespace

RememberedPlaces::RememberedPlaces(std::filesystem::path settingsFile) : file_(std::move(settingsFile)) {}

void RememberedPlaces::readOnce() {
  if (read_) return;
  // Set before any check, so a relative path or a failed read is not tried again; places_ then
  // stays empty until remember fills it.
  read_ = true;
  if (!file_.is_absolute()) return;  // no settings folder known: nothing kept
  const auto text = readSettingsText(file_, kNotKnown);
  if (!text) {
    qCInfo(placesLog).noquote() << "settings:" << QString::fromStdString(text.error().message);
    return;
  }
  places_ = windowPlacesIn(*text);
}

std::optional<ScreenRect> RememberedPlaces::recall(const std::string& window) {
  readOnce();
  const auto place = places_.find(window);
  if (place == places_.end()) return std::nullopt;
  return place->second;
}

void RememberedPlaces::remember(const std::string& window, ScreenRect place) {
  readOnce();
  const auto known = places_.find(window);
  // An unchanged place skips the write, so repeated calls with the same rectangle touch the file
  // only once.
  if (known != places_.end() && known->second == place) return;  // nothing new to write
  places_[window] = place;
  if (!file_.is_absolute()) return;
  if (const Status written = writeSettingsSection(file_, kWindowPlacesSection, windowPlacesText(places_), kNotKept);
      !written) {
    qCInfo(placesLog).noquote() << "settings:" << QString::fromStdString(written.error().message);
  }
}

}  // namespace fwx
