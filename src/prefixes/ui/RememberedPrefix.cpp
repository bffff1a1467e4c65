#include "prefixes/ui/RememberedPrefix.h"

#include "prefixes/WinePrefixCheck.h"

namespace fwx {

namespace {
const QString kPathKey = QStringLiteral("GamePrefix/path");
const QString kOriginKey = QStringLiteral("GamePrefix/launcher");
}  // namespace

std::optional<PrefixChoice> RememberedPrefix::load() const {
  const QString path = settings_.value(kPathKey).toString();
  if (path.isEmpty()) return std::nullopt;
  PrefixChoice prefix{std::filesystem::path(path.toStdString()), settings_.value(kOriginKey).toString()};
  if (!checkWinePrefix(prefix.root)) return std::nullopt;
  return prefix;
}

void RememberedPrefix::save(const PrefixChoice& prefix) {
  settings_.setValue(kPathKey, QString::fromStdString(prefix.root.string()));
  settings_.setValue(kOriginKey, prefix.origin);
  settings_.sync();
}

QSettings* newProgramSettings(QObject* parent) {
  return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("fairwaydex"),
                       QStringLiteral("fairwaydex"), parent);
}

}  // namespace fwx
