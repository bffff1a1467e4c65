# The Debian package of the program and its desktop files, made by CPack from what
# `cmake --install` puts in place. tools/make-package.sh builds it in one command.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fairwaydex)
set(CPACK_PACKAGE_VENDOR "Fairwaydex Developers")
set(CPACK_PACKAGE_CONTACT "Fairwaydex Developers <fairwaydex@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the golf courses every player in a game has installed")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (Qt 6, the C++ runtime) are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's xcb platform comes with libqt6gui6; native Wayland windows need qt6-wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS wine)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is the summary above; this is the extended description (CPack indents its
# lines and marks the empty one between the paragraphs).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarvesk's Fairwaydex is a companion for players of the old Windows golf
game who install add-on courses and the object libraries those courses
need. It lists the courses and libraries installed for the game, writes the
player's own course list, compares the lists of the players in a game to
find the courses all of them have, shows which libraries a course needs and
which are missing, and changes a library file's date.

The game runs under Wine: the utility reads the game's Wine prefix, and
finds it among the prefixes that Wine and the game launchers keep.")

include(CPack)
