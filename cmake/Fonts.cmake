# Tells the text code where its fonts are: Nunito in its npm package, Noto among the system's.
set(nunito ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/nunito)
set(font_folders /usr/share/fonts /usr/local/share/fonts)
set(noto_folders truetype/noto opentype/noto noto noto-cjk)
find_file(MUDDLES_FONT_THAI NotoSansThai-Bold.ttf
  PATHS ${font_folders} PATH_SUFFIXES ${noto_folders} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(MUDDLES_FONT_CJK NotoSansCJK-Bold.ttc
  PATHS ${font_folders} PATH_SUFFIXES ${noto_folders} NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set_property(SOURCE src/engine/graphics/text_fonts.cpp PROPERTY COMPILE_DEFINITIONS
  MUDDLES_FONT_BOLD="${nunito}/700Bold/Nunito_700Bold.ttf"
  MUDDLES_FONT_EXTRA_BOLD="${nunito}/800ExtraBold/Nunito_800ExtraBold.ttf"
  MUDDLES_FONT_THAI="${MUDDLES_FONT_THAI}"
  MUDDLES_FONT_CJK="${MUDDLES_FONT_CJK}")
