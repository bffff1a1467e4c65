// fwx-draw-icon: writes the utility's icon, scalable and in every pixel size, into an icon
// theme folder at build time, from the same drawing the windows use.
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "icon/IconTheme.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: fwx-draw-icon FOLDER NAME\n", stderr);
    return 2;
  }
  const QString error = fwx::icon::writeIconTheme(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "fwx-draw-icon: %s\n", error.toLocal8Bit().constData());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
