# `cmake --install` lays out a game that runs from anywhere: the programs in bin/, everything they read in share/quillo
# (where AssetRoots looks, beside the program), and the desktop's entry and icons.
include(GNUInstallDirs)

# Installing builds nothing, so whatever builds the game builds all that its installation holds.
add_dependencies(quillo quillo_server icons)

install(TARGETS quillo quillo_server RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" "${PROJECT_BINARY_DIR}/assets/"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/quillo"
        # The sounds' recipes become the build's WAV files.
        REGEX "/sounds/[^/]*\\.(yaml|md)$" EXCLUDE)

install(DIRECTORY "${PROJECT_BINARY_DIR}/icons/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${PROJECT_SOURCE_DIR}/assets/sprites/mascot_happy.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME quillo.svg)

# The entry names the program by its full path, which is known only once the prefix is: a menu need not search PATH.
set(entry "${PROJECT_SOURCE_DIR}/src/programs/quillo.desktop.in")
set(built_entry "${PROJECT_BINARY_DIR}/quillo.desktop")
install(CODE "
    set(QUILLO_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillo\")
    configure_file(\"${entry}\" \"${built_entry}\" @ONLY)
    file(INSTALL \"${built_entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
