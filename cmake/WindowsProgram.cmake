# The Windows program: a program with windows and no console, its icon and version information
# as Windows resources, and Qt's plugins linked in (Qt is static: one .exe, nothing beside it).
# Included by src/CMakeLists.txt for a Windows build of the program.

set_target_properties(fairwaydex PROPERTIES WIN32_EXECUTABLE ON)
# Players download it: without its symbols it is a third of the size.
target_link_options(fairwaydex PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
# The windows platform and the Windows styles; nothing else of Qt's plugins.
qt_import_plugins(fairwaydex
  INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin
  EXCLUDE_BY_TYPE imageformats platforminputcontexts generic)

# The icon is drawn by the host's icon writer (tools/icon, built in a Linux build: it needs Qt
# Svg, which the Windows build leaves out) in every pixel size, and packed into one .ico by
# ImageMagick.
set(FWX_DRAW_ICON "" CACHE FILEPATH
  "The host's fwx-draw-icon (tools/fwx-draw-icon of a Linux build), which draws the program's icon")
if(NOT FWX_DRAW_ICON)
  message(FATAL_ERROR "A Windows build of the program needs FWX_DRAW_ICON, the icon writer of a Linux build "
                      "(tools/windows-build.sh builds one)")
endif()
find_program(FWX_IMAGEMAGICK convert REQUIRED)
set(FWX_ICON_THEME ${CMAKE_CURRENT_BINARY_DIR}/icons)
# The installer shows the icon too (cmake/WindowsPackaging.cmake).
set(FWX_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/fairwaydex.ico CACHE INTERNAL "The program's icon")
set(FWX_ICON_PNGS)
foreach(side 16 24 32 48 64 128 256)
  list(APPEND FWX_ICON_PNGS ${FWX_ICON_THEME}/hicolor/${side}x${side}/apps/fairwaydex.png)
endforeach()
add_custom_command(OUTPUT ${FWX_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${FWX_ICON_THEME}
  COMMAND ${FWX_DRAW_ICON} ${FWX_ICON_THEME} fairwaydex
  COMMAND ${FWX_IMAGEMAGICK} ${FWX_ICON_PNGS} ${FWX_WINDOWS_ICON}
  DEPENDS ${FWX_DRAW_ICON}
  COMMENT "Drawing the icon for Windows"
  VERBATIM)

# Version information: the project's version in the four numbers Windows shows.
set(FWX_RC_VERSION_PARTS ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
list(LENGTH FWX_RC_VERSION_PARTS FWX_RC_VERSION_LENGTH)
while(FWX_RC_VERSION_LENGTH LESS 4)
  list(APPEND FWX_RC_VERSION_PARTS 0)
  math(EXPR FWX_RC_VERSION_LENGTH "${FWX_RC_VERSION_LENGTH} + 1")
endwhile()
list(JOIN FWX_RC_VERSION_PARTS "," FWX_RC_VERSION)
set(FWX_RC_VERSION ${FWX_RC_VERSION} CACHE INTERNAL "The program's version in four numbers")
file(STRINGS ${PROJECT_SOURCE_DIR}/data/copyright FWX_COPYRIGHT_LINE REGEX "^Copyright [0-9]+ " LIMIT_COUNT 1)
string(REGEX MATCH "[0-9]+" FWX_COPYRIGHT_YEAR "${FWX_COPYRIGHT_LINE}")
set(FWX_COPYRIGHT_YEAR ${FWX_COPYRIGHT_YEAR} CACHE INTERNAL "The year of the copyright notice")
configure_file(${PROJECT_SOURCE_DIR}/data/windows/fairwaydex.rc.in ${CMAKE_CURRENT_BINARY_DIR}/fairwaydex.rc @ONLY)
target_sources(fairwaydex PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/fairwaydex.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/fairwaydex.rc PROPERTIES OBJECT_DEPENDS ${FWX_WINDOWS_ICON})

# The installer's pages show the program's own pictures: its icon drawn large on the welcome and
# finish pages over the sky and grass of the windows' pictures, and small in the header of the others
# (24-bit BMP in the sizes the installer's pages take: 164x314 and 150x57).
set(FWX_INSTALLER_WELCOME_BITMAP ${CMAKE_CURRENT_BINARY_DIR}/installer-welcome.bmp CACHE INTERNAL
  "The installer's welcome and finish picture")
set(FWX_INSTALLER_HEADER_BITMAP ${CMAKE_CURRENT_BINARY_DIR}/installer-header.bmp CACHE INTERNAL
  "The installer's header picture")
add_custom_command(OUTPUT ${FWX_INSTALLER_WELCOME_BITMAP} ${FWX_INSTALLER_HEADER_BITMAP}
  COMMAND ${FWX_IMAGEMAGICK} -size 164x314 gradient:#e3f1fb-#cfe8c2
          ${FWX_ICON_THEME}/hicolor/128x128/apps/fairwaydex.png -gravity center -geometry +0-40 -composite
          -type TrueColor BMP3:${FWX_INSTALLER_WELCOME_BITMAP}
  COMMAND ${FWX_IMAGEMAGICK} -size 150x57 xc:white
          ${FWX_ICON_THEME}/hicolor/48x48/apps/fairwaydex.png -gravity east -geometry +6+0 -composite
          -type TrueColor BMP3:${FWX_INSTALLER_HEADER_BITMAP}
  DEPENDS ${FWX_WINDOWS_ICON}
  COMMENT "Drawing the installer's pictures"
  VERBATIM)
add_custom_target(fairwaydex_installer_pictures ALL DEPENDS ${FWX_INSTALLER_WELCOME_BITMAP} ${FWX_INSTALLER_HEADER_BITMAP})
