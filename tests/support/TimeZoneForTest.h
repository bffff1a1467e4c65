#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace fwx::test {

// Puts the process in a time zone (a TZ value such as "CET-1CEST,M3.5.0,M10.5.0/3") for the
// life of the object; the previous setting comes back afterwards.
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const char* zone) {
    if (const char* previous = std::getenv("TZ")) previous_ = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneForTest() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZoneForTest(const TimeZoneForTest&) = delete;
  TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

 private:
  std::optional<std::string> previous_;
};

// One hour ahead of UTC in winter and two in summer (last Sunday of March to last Sunday of
// October), whatever the day the tests run.
inline constexpr const char* kCentralEuropeanZone = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace fwx::test
