# `make deb`: a Debian package of what `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The inscribed-angle developers")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom demonstration of the inscribed angle theorem")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Drag P, A and B around a circle and the radius handle: the window marks the\ncentral angle at O and the inscribed angle at P, and shows both in degrees.\nA memo pen, straight lines, traces of P, a grid and printing with the\nstudent's name sit around the figure.")
# The libraries come from the binary itself; what it loads at run time by
# name is added by hand. Without the IPA faces every caption turns into boxes
# with no word of warning, without a platform plugin no window opens, and
# without the print system's client library, loaded with the first print,
# nothing prints.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho, qt6-qpa-plugins, libcups2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
