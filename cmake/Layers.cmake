# Makes the library muddles_<name> of everything in src/<name> but a main.cpp. The layer gets an include
# root that holds its folder alone, so "<name>/..." is found only by the targets that link to it.
function(muddles_add_layer name)
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  # Each main.cpp is a program of its own.
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  add_library(muddles_${name} STATIC ${sources})
  target_include_directories(muddles_${name} PUBLIC ${root})
endfunction()

# System headers are visible to every target; this shadows the given ones with an error.
function(muddles_forbid_includes target)
  set(root ${PROJECT_BINARY_DIR}/forbidden/${target})
  foreach(header IN LISTS ARGN)
    file(CONFIGURE OUTPUT ${root}/${header} CONTENT "#error \"${target} must reach ${header} through the engine\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${root})
endfunction()
