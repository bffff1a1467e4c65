# The Windows program's two downloads, made by CPack from what `cmake --install` puts in place
# (the program and its read-me): a portable zip, and an installer made with NSIS (Debian's
# nsis package) for the current user, without administrator rights. tools/windows-build.sh
# makes both in one command.

# A Windows program's folder holds the program itself, with its read-me beside it.
configure_file(${PROJECT_SOURCE_DIR}/data/windows/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY
  NEWLINE_STYLE WIN32)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
# The portable program keeps the player's files beside it where it may write there: the zip
# carries the marker that says so (the installer leaves it out: installed, they go to the
# user's profile).
set(FWX_PORTABLE_MARKER keep-my-files-here.txt)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/${FWX_PORTABLE_MARKER} ${CMAKE_BINARY_DIR}/${FWX_PORTABLE_MARKER}
  COPYONLY)
install(FILES ${CMAKE_BINARY_DIR}/${FWX_PORTABLE_MARKER} DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME fairwaydex)
set(CPACK_PACKAGE_VENDOR "Fairwaydex Developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the golf courses every player in a game has installed")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
# fairwaydex-4.0-windows.zip, unpacking into a folder of that name, and
# fairwaydex-4.0-windows-setup.exe (cmake/WindowsPackageNames.cmake).
set(CPACK_PACKAGE_FILE_NAME fairwaydex-${PROJECT_VERSION}-windows)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)

# The installer (cmake/nsis/NSIS.template.in).
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_NSIS_PACKAGE_NAME "Tarvesk's Fairwaydex")
set(CPACK_NSIS_DISPLAY_NAME "Tarvesk's Fairwaydex ${PROJECT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tarvesk's Fairwaydex")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY fairwaydex)
set(CPACK_NSIS_MUI_ICON ${FWX_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${FWX_WINDOWS_ICON})
set(CPACK_FWX_PROGRAM fairwaydex.exe)
set(CPACK_FWX_PORTABLE_MARKER ${FWX_PORTABLE_MARKER})
set(CPACK_FWX_WELCOME_BITMAP ${FWX_INSTALLER_WELCOME_BITMAP})
set(CPACK_FWX_HEADER_BITMAP ${FWX_INSTALLER_HEADER_BITMAP})
string(REPLACE "," "." CPACK_FWX_FILE_VERSION "${FWX_RC_VERSION}")

include(CPack)
