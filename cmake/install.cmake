# cmake --install: the game, its resources, a desktop entry and an icon. The game finds its resources from its own path.

install(TARGETS strumwell DESTINATION bin)
install(DIRECTORY ${STRUMWELL_RESOURCES} DESTINATION share)
install(FILES content/desktop/strumwell.svg DESTINATION share/icons/hicolor/scalable/apps)

# Filled in while installing, since --prefix may be given only then.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/bin/strumwell\")
  cmake_path(ABSOLUTE_PATH program NORMALIZE)
  configure_file(\"${PROJECT_SOURCE_DIR}/content/desktop/strumwell.desktop.in\" \"${PROJECT_BINARY_DIR}/strumwell.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/strumwell.desktop DESTINATION share/applications)
