# Where an installed QuarnAsc puts its files, and the Debian package that carries them.
include(GNUInstallDirs)

install(TARGETS quarnasc quarnasc-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quarnasc-png quarnasc-send quarnasc-image RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quarnasc)
install(FILES ${PROJECT_SOURCE_DIR}/data/vorle.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/quarnasc)
install(FILES ${PROJECT_SOURCE_DIR}/data/quarnasc.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/quarnasc.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Manual pages and the changelog go compressed, as Debian policy asks (gzip -9n: no name, no
# time stamp, so that builds compare byte for byte).
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(source data/quarnasc.1 data/quarnasc-convert.1 data/changelog)
    get_filename_component(name ${source} NAME)
    set(output ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/compressed
        COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source}
        VERBATIM)
    list(APPEND compressed ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/compressed/quarnasc.1.gz
              ${PROJECT_BINARY_DIR}/compressed/quarnasc-convert.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/compressed/changelog.gz ${PROJECT_SOURCE_DIR}/data/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/org.quarnasc.quarnasc.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/quarnasc-convert.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quarnasc-convert)

set(CPACK_PACKAGE_NAME quarnasc)
set(CPACK_PACKAGE_VENDOR "QuarnAsc")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for colour character art for IRC")
set(CPACK_PACKAGE_CONTACT "QuarnAsc developers <developers@quarnasc.org>")
# Lines of the package's long description, each shorter than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "QuarnAsc draws colour character art for IRC chat: a grid of character cells,"
    "each with a foreground and a background colour from IRC's 99 colours, bold and"
    "underline, typed and painted with the keyboard and the mouse. Drawings are"
    "saved as the IRC text clients read, so they paste straight into a channel and"
    "come back exactly. It imports ANSI art, exports PNG pictures, ANSI art and web"
    "pages, and sends a drawing to a channel itself."
    "."
    "quarnasc-convert reads and writes the same files on the command line.")
# Stripped, with the libraries' packages found from what the programs link (dpkg-shlibdeps),
# and the system's certificates for TLS.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# What the programs load at run time and dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
