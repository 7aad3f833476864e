# CPack settings for the Debian package quenteb_<version>_<arch>.deb.
# Included from the top-level CMakeLists.txt after every target and
# add_subdirectory(packaging), so the install rules are all known.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenteb)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quenteb developers")
set(CPACK_PACKAGE_CONTACT "Quenteb developers <quenteb@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sort and total file-library listings")
set(CPACK_PACKAGE_DESCRIPTION
  "Quenteb reads library listings, the fixed-column Shift-JIS text files in
which the file libraries of Japanese bulletin boards and user groups were
catalogued, one line per file. It orders the entries by number, size, Ref
count, ID or file name, shows the numbered list with the count, total and
average size and total and average Ref, and saves the ordered listing.
.
The package holds the window quenteb, with a Japanese interface, and the
batch sorter quenteb-sort.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds the libraries; these are what the window needs at run
# time that no library link shows: the fixed-pitch font and Qt's Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
