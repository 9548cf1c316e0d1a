# The fonts: Nunito from its npm package, Noto from among the system's.
set(nunito ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts/nunito)
set(font_folders /usr/share/fonts /usr/local/share/fonts)
set(noto_folders truetype/noto opentype/noto noto noto-cjk)
find_file(MUDDLES_FONT_THAI NotoSansThai-Bold.ttf
  PATHS ${font_folders} PATH_SUFFIXES ${noto_folders} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(MUDDLES_FONT_CJK NotoSansCJK-Bold.ttc
  PATHS ${font_folders} PATH_SUFFIXES ${noto_folders} NO_CMAKE_FIND_ROOT_PATH REQUIRED)

muddles_share(${nunito}/700Bold/Nunito_700Bold.ttf fonts/bold.ttf)
muddles_share(${nunito}/800ExtraBold/Nunito_800ExtraBold.ttf fonts/extra-bold.ttf)
muddles_share(${MUDDLES_FONT_THAI} fonts/thai.ttf)
muddles_share(${MUDDLES_FONT_CJK} fonts/cjk.ttc)
