#pragma once

#include <QString>
#include <filesystem>

namespace fwx {

// A file the user picked or dropped, as the file functions take it: on Linux the name's bytes
// as the system spells them (whatever their character set), on Windows the wide name.
std::filesystem::path localFilePath(const QString& file);

}  // namespace fwx
