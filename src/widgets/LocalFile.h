#pragma once

#include <QString>
#include <QUrl>
#include <filesystem>

// Host paths and Qt's text meet here, and only here. On Linux a file name is bytes in no set
// character set (a folder made under a Latin-1 locale is "caf\xE9"), so a path's text keeps
// every byte: well-formed UTF-8 as its characters, any other byte as one lone surrogate
// (U+DC80 + the byte), which localFilePath turns back into that byte. On Windows a name is
// UTF-16 already.
namespace fwx {

// The text that stands for `path` and gives back the same bytes.
QString localFileText(const std::filesystem::path& path);

// The path of a text made by localFileText, typed by the user, or picked in one of Qt's own
// file dialogs. Those show a byte that is not UTF-8 as U+FFFD, so a name with that character
// that is not on the disk is matched, part by part, against the names in its folder as Qt
// shows them; a part still not found keeps its spelling (a file about to be saved).
std::filesystem::path localFilePath(const QString& text);

// The file of a dropped URL (file:///caf%E9/...), its percent-encoded bytes kept.
std::filesystem::path localFilePath(const QUrl& url);

// How a path reads in a message or a label: a byte that is not UTF-8 shows as U+FFFD. Never
// turned back into a path.
QString displayPath(const std::filesystem::path& path);

}  // namespace fwx
