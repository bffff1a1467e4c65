#pragma once

#include <string>
#include <string_view>

#include "platform/Machine.h"

namespace fwx {

// A player's course list is named after him: "<player>.Course.List.csv".
inline constexpr std::string_view kCourseListSuffix = ".Course.List.csv";
inline std::string courseListFileName(const std::string& playerName) {
  return playerName + std::string(kCourseListSuffix);
}

// The utility's fixed Windows paths. Folders end in a backslash; a file's path is its folder
// followed by the file name.
struct Workspace {
  std::string programFolder = "C:\\Program Files\\Tarvesk's Fairwaydex\\";
  std::string identityFile = "C:\\Program Files\\Tarvesk's Fairwaydex\\ident.sig";
  std::string workFolder = "C:\\Program Files\\Tarvesk's Fairwaydex\\work\\";
  std::string listFolder = "C:\\Tarvesk PGA List\\";
  std::string configFile = "C:\\Program Files\\Tarvesk's Fairwaydex\\work\\config.csv";

  // The same paths with the program folder (the name and the work files) elsewhere: `folder`
  // is a Windows folder path, with or without its closing backslash.
  static Workspace withProgramFolder(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    Workspace workspace;
    workspace.programFolder = folder;
    workspace.identityFile = folder + "ident.sig";
    workspace.workFolder = folder + "work\\";
    workspace.configFile = workspace.workFolder + "config.csv";
    return workspace;
  }

  std::string workFile(const std::string& name) const { return workFolder + name; }
  std::string listFile(const std::string& name) const { return listFolder + name; }
  // The player's course list, the file players exchange.
  std::string playerCourseList(const std::string& playerName) const {
    return listFolder + courseListFileName(playerName);
  }
};

// The registry key the game records its add-ons under.
inline constexpr const char* kGameKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0";
inline constexpr const char* kLibrariesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Libraries";
inline constexpr const char* kCoursesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Sierra on-line\\PGAGOLF\\3.0\\Courses";

}  // namespace fwx
