# `make package`: a Debian package of what cmake/Install.cmake installs, under /usr, with its
# runtime dependencies found by dpkg-shlibdeps from the libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calvantor)
set(CPACK_PACKAGE_VENDOR "The Calvantor developers")
set(CPACK_PACKAGE_CONTACT "${CALVANTOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "watch numerical methods and classic algorithms work step by step")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Calvantor is a teaching program for numerical methods and classic\n"
    "algorithms in the look of a 1990s PC program: a main menu of seven topics,\n"
    "an 80 x 25 text screen and a 640 x 480 16-colour graphics screen, keyboard\n"
    "only. It shows root finding, numerical integration, differential equations,\n"
    "Gaussian elimination, sorting (eight animated methods), power series and\n"
    "binary search at work, step by step.\n"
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
