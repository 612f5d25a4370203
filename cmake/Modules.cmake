# One static library per source folder, built from every .cpp in it.
# eng_module(NAME DEPS a b ...) in a folder's CMakeLists.txt; with no .cpp yet
# the module is an INTERFACE library so dependents still configure.
function(eng_module name)
  cmake_parse_arguments(M "" "" "DEPS;PKGS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    # The game's folders call each other both ways; let the linker go round the cycle.
    set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_PKGS})
    target_compile_options(${name} PRIVATE ${ENG_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_PKGS})
  endif()
endfunction()

# eng_tests(NAME LIBS a b ...): one GoogleTest binary from every *_test.cpp in
# the folder, registered with CTest test by test.
function(eng_tests name)
  cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${ENG_WARNINGS})
  target_compile_definitions(${name} PRIVATE ENG_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ENG_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}")
endfunction()

# eng_layer_check(NAME FOLDERS a b ...): compiles every .cpp of the calling
# folder with only the named top-level folders reachable by #include (a link
# farm in the build tree stands in for the source root), so an include of a
# layer above fails the build. Nothing links the objects.
function(eng_layer_check name)
  cmake_parse_arguments(L "" "" "FOLDERS" ${ARGN})
  set(_root ${PROJECT_BINARY_DIR}/layer_check/${name})
  file(REMOVE_RECURSE ${_root})
  file(MAKE_DIRECTORY ${_root})
  foreach(_folder ${L_FOLDERS})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${_folder} ${_root}/${_folder} SYMBOLIC)
  endforeach()
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${_srcs})
  set_target_properties(${name} PROPERTIES INCLUDE_DIRECTORIES ${_root})
  target_compile_options(${name} PRIVATE ${ENG_WARNINGS})
endfunction()
