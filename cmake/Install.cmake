# `cmake --install build --prefix DIR` gives a game that runs from DIR. The Noto fonts stay links to the system's.
install(TARGETS muddles DESTINATION bin)
install(DIRECTORY content DESTINATION ${share} PATTERN walk.yaml EXCLUDE PATTERN scores EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/${share}/props DESTINATION ${share})
install(FILES ${PROJECT_BINARY_DIR}/${share}/fonts/thai.ttf ${PROJECT_BINARY_DIR}/${share}/fonts/cjk.ttc
  DESTINATION ${share}/fonts)
install(FILES ${nunito}/700Bold/Nunito_700Bold.ttf DESTINATION ${share}/fonts RENAME bold.ttf)
install(FILES ${nunito}/800ExtraBold/Nunito_800ExtraBold.ttf DESTINATION ${share}/fonts RENAME extra-bold.ttf)
install(FILES ${nunito}/LICENSE_FONT DESTINATION share/doc/muddles RENAME Nunito-licence.txt)
install(FILES README.md DESTINATION share/doc/muddles)
install(FILES packaging/muddles.desktop DESTINATION share/applications)
install(FILES packaging/muddles.svg DESTINATION share/icons/hicolor/scalable/apps)
