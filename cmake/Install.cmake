# The program looks for its assets in ../share/kelmo, so an installation may be moved as a whole.
install(TARGETS kelmo DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/kelmo)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kelmo.svg)
install(FILES packaging/kelmo.desktop DESTINATION share/applications)
