# Installing the program where a Linux desktop looks for it: the executable, its desktop entry,
# icons drawn from its own title screen, the AppStream metainfo, the manual page, the licences
# and the changelog. `make install` (PREFIX, DESTDIR) and the Debian package (cmake/Package.cmake)
# use it.
include(GNUInstallDirs)
# Installing and packaging take the build as it stands (`make install` and `make package` build
# first): the packaging tests run cpack on the build tree while other tests run the program, and
# a relink under them would fail those.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The desktop entry's and the metainfo's id (their file names in data/).
set(CALVANTOR_APP_ID org.calvantor.Calvantor)

# The icons: the title screen as the headless host draws it, scaled into the usual hicolor sizes.
set(CALVANTOR_ICON_SIZES 16 22 24 32 48 64 128 256)
add_executable(calvantor_make_icons ${PROJECT_SOURCE_DIR}/tools/icon/make_icons.cpp)
target_link_libraries(calvantor_make_icons PRIVATE PNG::PNG)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${CALVANTOR_ICON_SIZES})
    list(APPEND icon_files ${icon_dir}/hicolor/${size}x${size}/apps/calvantor.png)
endforeach()
set(title_keys ${PROJECT_SOURCE_DIR}/tools/icon/title.keys)
add_custom_command(OUTPUT ${icon_files}
    COMMAND calvantor --headless ${title_keys} --out ${icon_dir}/screen --seed 0
    COMMAND calvantor_make_icons ${icon_dir}/screen/title.png ${icon_dir}/hicolor
        ${CALVANTOR_ICON_SIZES}
    DEPENDS calvantor calvantor_make_icons ${title_keys}
    COMMENT "Icons from the title screen"
    VERBATIM)

# The manual page, compressed without a name or time stamp (gzip -n) as Debian has them.
set(man_page ${CMAKE_BINARY_DIR}/man/calvantor.1)
add_custom_command(OUTPUT ${man_page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/calvantor.1 ${man_page}
    COMMAND gzip -9nf ${man_page}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/calvantor.1
    COMMENT "Manual page"
    VERBATIM)

# The package's maintainer, as the changelog and the package's control file name them.
set(CALVANTOR_MAINTAINER "The Calvantor developers <developers@calvantor.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

# The changelog Debian expects beside the licences (a native package's: changelog.gz),
# compressed as the manual page.
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${doc_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${doc_dir}/changelog.gz
    COMMAND gzip -9nkf ${doc_dir}/changelog
    DEPENDS ${doc_dir}/changelog
    COMMENT "Changelog"
    VERBATIM)
add_custom_target(calvantor_install_files ALL DEPENDS ${icon_files} ${man_page}.gz
    ${doc_dir}/changelog.gz)

# Every install strips the program (as `cmake --install --strip` would): the debug information
# stays in the build tree.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS calvantor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/${CALVANTOR_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${CALVANTOR_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icon_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licences, the program's and the embedded fonts', in Debian's machine-readable form.
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${doc_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/calvantor)
