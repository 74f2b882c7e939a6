# The Debian package made by `cpack -G DEB` in the build folder. Its dependencies are the
# shared libraries the binary links (computed by dpkg-shlibdeps) and the font every window
# is set in. Qt's translations are recommended: with them Qt's own file dialog and edit menus
# speak German like the rest of the program.
# Its version is the project's with the Debian revision of the newest release in
# packaging/changelog (1.1.0-1), its maintainer the one who made that release.
set(CPACK_PACKAGE_NAME massenspektrograph)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MS_CHANGELOG_REVISION})
set(CPACK_PACKAGE_VENDOR "Massenspektrograph-Projekt")
set(CPACK_PACKAGE_CONTACT "${MS_CHANGELOG_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MS_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "simulation of a mass spectrograph for physics lessons (German)
Massenspektrograph shows how a mass spectrograph separates the isotopes of an
element: 200 ions of lithium, boron, neon, magnesium or mercury pass a velocity
filter and describe half circles in a magnetic field whose radius depends on
their mass. A click on a line of the photographic plate turns it into the mass
of the ion. A second window explores the velocity filter. The program's texts
are in German.

Massenspektrograph zeigt, wie ein Massenspektrograph die Isotope eines Elements
trennt: 200 Ionen von Lithium, Bor, Neon, Magnesium oder Quecksilber
durchfliegen ein Geschwindigkeitsfilter und beschreiben in einem Magnetfeld
Halbkreise, deren Radius von ihrer Masse abhängt. Ein Klick auf eine Linie der
Photoplatte berechnet die Masse des Ions. Ein zweites Fenster erkundet das
Geschwindigkeitsfilter.")

include(CPack)
