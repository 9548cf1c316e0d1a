# The programs look for their data in share/muddles beside their bin folder. In the build folder that is made of
# links, so that a change to content shows without building.
set(share share/muddles)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${share}/fonts)

function(muddles_share source name)
  file(CREATE_LINK ${source} ${PROJECT_BINARY_DIR}/${share}/${name} SYMBOLIC)
endfunction()

muddles_share(${PROJECT_SOURCE_DIR}/content content)
