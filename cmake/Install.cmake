# `cmake --install` lays out a prefix that the game runs from: programs in bin/, which find their assets in
# share/slinkwell, and the desktop's entry and icon, through which the desktop also hands the game its links.
include(GNUInstallDirs)
install(TARGETS slinkwell slinkwell-server slinkwell-drive RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets DESTINATION share/slinkwell)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/title/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME slinkwell.svg)
# The entry names the program by its full path, so that a prefix off the PATH works too. The prefix is only known
# at install time.
install(CODE "
    set(BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/bin\")
    configure_file(${CMAKE_SOURCE_DIR}/app/slinkwell.desktop.in ${CMAKE_BINARY_DIR}/slinkwell.desktop @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/slinkwell.desktop DESTINATION share/applications)
