# Installing: the programs in bin/, their libraries in a private folder found through the
# run path, the read-only program data under share/quillo (the user's program folder is
# seeded from it on the first start), and what the desktop needs to list the program and
# open its files. `make package` wraps the same into a Debian package.
include(GNUInstallDirs)
set(QUILLO_LIBDIR lib/quillo) # private: the programs find it through their run path
set(QUILLO_DATADIR ${CMAKE_INSTALL_DATADIR}/quillo)

set(quillo_programs Quillo qlotool RunQlo)
set(quillo_libraries LmPic1 LmLbl1 LmTgl1 lmGIF lmLocale lmWAV)
set_target_properties(${quillo_programs} PROPERTIES INSTALL_RPATH "$ORIGIN/../${QUILLO_LIBDIR}")
set_target_properties(${quillo_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS ${quillo_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${quillo_libraries} LIBRARY DESTINATION ${QUILLO_LIBDIR} NAMELINK_SKIP)

# Program data: what the source ships, the pictures the build draws, the starter library.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${QUILLO_DATADIR}
    PATTERN "*.htm.in" EXCLUDE)
# The help's window pictures and the pages written from templates, made by the build.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/help/ DESTINATION ${QUILLO_DATADIR}/help
    FILES_MATCHING PATTERN "*.png" PATTERN "frm_TechSupport.htm")
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/ DESTINATION ${QUILLO_DATADIR}
    FILES_MATCHING PATTERN "*.bmp" PATTERN "*.gif" PATTERN "*.ico" PATTERN "*.cur"
    PATTERN "Locale" EXCLUDE PATTERN "html" EXCLUDE PATTERN "Starter" EXCLUDE
    PATTERN "User" EXCLUDE PATTERN "_*" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Starter DESTINATION ${QUILLO_DATADIR})

# The desktop: entry, file types, icons, metainfo, manual pages.
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${packaging}/${QUILLO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${QUILLO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/quillo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME quillo.xml)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

find_program(GZIP gzip REQUIRED)
set(quillo_docs)
foreach(page Quillo.1 qlotool.1 RunQlo.1)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${GZIP} -9nc ${packaging}/${page} > ${CMAKE_BINARY_DIR}/man/${page}.gz
        DEPENDS ${packaging}/${page} VERBATIM)
    list(APPEND quillo_docs ${CMAKE_BINARY_DIR}/man/${page}.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND ${GZIP} -9nc ${packaging}/changelog > ${CMAKE_BINARY_DIR}/doc/changelog.gz
    DEPENDS ${packaging}/changelog VERBATIM)
list(APPEND quillo_docs ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_target(quillo_docs ALL DEPENDS ${quillo_docs})
install(FILES ${packaging}/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillo)
# The runner carries its own unpacking so that it runs where nothing is installed.
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME quillo)

# The Debian package; its dependencies come from the libraries the programs use.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quillo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose multimedia talking e-mail")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quillo composes talking e-mail: pages with a background, titles, formatted\n"
    "messages, pictures and animated GIFs, click actions, animations, a recorded\n"
    "voice and music. A mail is kept as one .qlo package that also holds a set of\n"
    "Web pages, so any Web browser shows it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quillo developers <quillo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quillo.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
# Loaded at run time, so no library dependency names them: sound output, the MIDI
# synthesiser and its sound font, image formats, opening addresses and mail programs, spelling.
string(REGEX REPLACE "^(lib[^.]+)\\.so\\.([0-9]+)$" "\\1\\2" synth_package "${QUILLO_SYNTH_SONAME}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "${synth_package}, timgm6mb-soundfont | fluid-soundfont-gm, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, hunspell-en-us")
include(CPack)
