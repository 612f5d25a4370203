# eng_include_rule(NAME FORBIDS a b ...): a build step that fails when a header
# or source of the calling folder includes a header of one of the named
# top-level folders. It reads the include lines (cmake/include_rule_scan.cmake)
# and runs again whenever a file of the folder changes.
function(eng_include_rule name)
  cmake_parse_arguments(R "" "" "FORBIDS" ${ARGN})
  file(GLOB _files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  string(JOIN "," _forbids ${R_FORBIDS})
  set(_scan ${PROJECT_SOURCE_DIR}/cmake/include_rule_scan.cmake)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DFORBIDS=${_forbids} -P ${_scan}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_files} ${_scan}
    COMMENT "Include rule: ${CMAKE_CURRENT_SOURCE_DIR} includes nothing of ${_forbids}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${_stamp})
endfunction()
