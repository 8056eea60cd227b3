# The Debian package: `cpack -G DEB` in the build folder writes orvane_VERSION_amd64.deb there.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <developers@orvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random city streets for tabletop game masters")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvane generates a random city street from a plain-text street data file of
ward names, a base map and dice-rolled random tables, and draws it as a grid of
icons. Game masters can inspect each building, type notes for it, save the
street as a comma-separated list and print it.
.
The command-line tool orvane-street makes the same streets without a window,
rolls dice, and checks street data files and the odds of their tables.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# What cmake --install gives the user, and the package's own notes; nothing another component adds.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/orvane/orvane)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
