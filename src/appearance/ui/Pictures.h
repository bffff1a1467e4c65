#pragma once

#include <QPixmap>

namespace fwx {

// The decorative pictures of the windows, drawn by the utility itself.
enum class Picture { PromptBadge, MainLeft, MainCentre, MainRight, CreditsLeft, CreditsRight };

QPixmap decorativePicture(Picture which);

}  // namespace fwx
