# Extracts the props that content names. It runs with every build, as it takes a fraction of a second.
set(prop_package ${PROJECT_SOURCE_DIR}/node_modules/@iconify-json/fluent-emoji-flat/icons.json)
if(NOT EXISTS ${prop_package})
  message(FATAL_ERROR "The prop package is missing: run scripts/setup.sh")
endif()
find_program(NODE NAMES node nodejs REQUIRED)

add_custom_target(props ALL
  COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/extract-props.js
          ${prop_package} ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/${share}/props
  COMMENT "Extracting props" VERBATIM)
muddles_share(${prop_package} prop-package.json)
