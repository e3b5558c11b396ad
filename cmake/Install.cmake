# Where an installed QuarnAsc puts its files, and the Debian package that carries them.
include(GNUInstallDirs)

install(TARGETS quarnasc quarnasc-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quarnasc-png quarnasc-send RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quarnasc)
install(FILES ${PROJECT_SOURCE_DIR}/data/vorle.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/quarnasc)
install(FILES ${PROJECT_SOURCE_DIR}/data/quarnasc.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/quarnasc.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/quarnasc.1 ${PROJECT_SOURCE_DIR}/data/quarnasc-convert.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/org.quarnasc.quarnasc.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME quarnasc)
set(CPACK_PACKAGE_VENDOR "QuarnAsc")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for colour character art for IRC")
set(CPACK_PACKAGE_CONTACT "QuarnAsc developers <quarnasc@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6network6 (>= 6.4), qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
