# `make package`: a Debian package of what cmake/Install.cmake installs, under /usr, with its
# runtime dependencies found by dpkg-shlibdeps from the libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calvantor)
set(CPACK_PACKAGE_VENDOR "The Calvantor developers")
set(CPACK_PACKAGE_CONTACT "The Calvantor developers <calvantor@invalid>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch numerical methods work step by step")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Calvantor is a teaching program for numerical methods in the look of a\n"
    "1990s PC program: a main menu of topics, an 80 x 25 text screen and a\n"
    "640 x 480 16-colour graphics screen, keyboard only. It shows root finding,\n"
    "numerical integration, differential equations, Gaussian elimination and\n"
    "power series at work, step by step.\n"
    "\n"
    "A headless mode runs it from a script of keys and writes each screen as\n"
    "text and as a picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Only the binary package; the sources are the git repository.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
