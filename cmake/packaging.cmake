# What `cmake --install` and `cpack` deliver: the game and its content, which run from any folder.

file(STRINGS src/shell/settings.h version_line REGEX " version = ")
string(REGEX MATCH "[0-9.]+" version "${version_line}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/shell/settings.h)

install(TARGETS wumblecat DESTINATION bin)
foreach(unit shell game selection)
  install(FILES ${PROJECT_BINARY_DIR}/units/${unit}.unit DESTINATION share/wumblecat/units)
endforeach()
install(FILES packaging/wumblecat.desktop DESTINATION share/applications)
install(FILES packaging/wumblecat.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/Quicksand-OFL.txt DESTINATION share/doc/wumblecat)

set(CPACK_PACKAGE_NAME wumblecat)
set(CPACK_PACKAGE_VERSION ${version})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A care game for young children")
set(CPACK_PACKAGE_DESCRIPTION "Tibby finds a hurt kitten and looks after her. Nobody needs to read.")
set(CPACK_PACKAGE_CONTACT "WumbleCat <wumblecat@example.org>")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded or started while the game runs, so no scan of the program finds them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
