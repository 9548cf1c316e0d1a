# Extracts the props that content names. It runs with every build, as it takes a fraction of a second.
set(prop_package ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/fluent-emoji-flat/icons.json)
if(NOT EXISTS ${prop_package})
  message(FATAL_ERROR "The prop package is missing: run scripts/setup.sh")
endif()
find_program(NODE NAMES node nodejs REQUIRED)

add_custom_target(props ALL
  COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/extract-props.js
          ${prop_package} ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/props
  COMMENT "Extracting props" VERBATIM)
set_property(SOURCE src/engine/graphics/art/props.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  MUDDLES_PROP_PACKAGE="${prop_package}" MUDDLES_PROPS_DIR="${PROJECT_BINARY_DIR}/props")
