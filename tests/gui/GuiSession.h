#pragma once

#include <filesystem>
#include <memory>

#include "platform/WineMachine.h"
#include "platform/WinePrefix.h"
#include "program/ui/ProgramWindows.h"
#include "session/Session.h"
#include "support/RecordingMessages.h"
#include "support/TempFolder.h"

namespace fwx::test {

// One program's worth of windows over a prefix in a temporary folder: build the prefix with
// the fixture builder into `prefixRoot()`, then call start() as the program does. The folder
// goes with everything in it, names that are not UTF-8 too.
class GuiSession {
 public:
  GuiSession() = default;

  std::filesystem::path prefixRoot() const { return folder_.path() / "prefix"; }

  // The host path of a Windows path in the prefix.
  std::filesystem::path host(const std::string& windowsPath) const {
    return *WinePrefix(prefixRoot()).hostPath(windowsPath);
  }

  ProgramWindows& windows() {
    if (!windows_) {
      machine_ = std::make_unique<WineMachine>(WinePrefix(prefixRoot()));
      session_ = std::make_unique<Session>(Session{*machine_, messages});
      windows_ = std::make_unique<ProgramWindows>(*session_);
    }
    return *windows_;
  }
  Session& session() {
    windows();
    return *session_;
  }
  bool start() { return windows().start().has_value(); }

  RecordingMessages messages;

 private:
  TempFolder folder_;
  std::unique_ptr<WineMachine> machine_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace fwx::test
