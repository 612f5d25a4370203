# eng_unity(TARGET): with ENG_UNITY, compile the target's sources in batches of
# eight, each batch one source including the others. Not for the folders that
# include shell/game_manager.h, so a change there rebuilds only its includers.
# A test file whose helpers share names with another file's keeps them in a
# namespace named after the file. -Wsubobject-linkage is off in the batches: it
# tells a header from a main file, and in a batch every source but the
# generated one looks like a header.
function(eng_unity target)
  if(ENG_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# One static library per source folder, built from every .cpp in it.
# eng_module(NAME [UNITY] DEPS a b ...) in a folder's CMakeLists.txt, DEPS the
# libraries of the layers below it (eng_link_check proves it); with no
# .cpp yet the module is an INTERFACE library so dependents still configure.
# UNITY compiles it in unity batches (eng_unity).
function(eng_module name)
  cmake_parse_arguments(M "UNITY" "" "DEPS;PKGS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} ${M_PKGS})
    target_compile_options(${name} PRIVATE ${ENG_WARNINGS})
    if(M_UNITY)
      eng_unity(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_PKGS})
  endif()
endfunction()

# eng_tests(NAME LIBS a b ... [EXCLUDE files...] [COST c]): one GoogleTest binary
# from every *.cpp in the folder but the EXCLUDE ones, registered with CTest test
# by test. Its main (tests/harness) gives the binary a scratch home folder and
# fails a test that writes there. COST (seconds a test takes, roughly) makes a
# parallel run start these tests before the quick ones.
function(eng_tests name)
  cmake_parse_arguments(T "" "COST" "LIBS;LABELS;EXCLUDE" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(_file ${T_EXCLUDE})
    list(REMOVE_ITEM _srcs ${CMAKE_CURRENT_SOURCE_DIR}/${_file})
  endforeach()
  if(NOT _srcs)
    return()
  endif()
  _eng_test_binary(${name} ${_srcs} LIBS ${T_LIBS})
  set(_props)
  if(T_LABELS)
    list(APPEND _props LABELS "${T_LABELS}")
  endif()
  if(T_COST)
    list(APPEND _props COST ${T_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 300 PROPERTIES ${_props})
endfunction()

# eng_picture_maker(NAME SOURCES files... LIBS a b ...): a GoogleTest binary that
# writes window pictures for review (scripts/screens.sh runs it under a virtual
# display). It is built with the tests, so it keeps compiling, but is not
# registered with CTest: it checks nothing.
function(eng_picture_maker name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  list(TRANSFORM P_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  _eng_test_binary(${name} ${P_SOURCES} LIBS ${P_LIBS})
endfunction()

# eng_window_tests(TEST SOURCES files... LIBS a b ... [NO_LEAK_CHECK]): tests that
# need a display, in a binary of their own run as the one CTest test TEST under a
# virtual display (tests/harness/under_xvfb.sh), with a timeout that only a
# hung test reaches (software GL on a busy machine is slow). NO_LEAK_CHECK for
# tests whose GL driver keeps allocations past the leak checker.
function(eng_window_tests test)
  cmake_parse_arguments(W "NO_LEAK_CHECK" "" "SOURCES;LIBS" ${ARGN})
  string(REPLACE "." "_" _bin "test_${test}")
  list(TRANSFORM W_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  _eng_test_binary(${_bin} ${W_SOURCES} LIBS ${W_LIBS})
  set(_args)
  if(W_NO_LEAK_CHECK)
    set(_args --no-leak-check)
  endif()
  add_test(NAME ${test} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/harness/under_xvfb.sh ${_args} $<TARGET_FILE:${_bin}>)
  set_tests_properties(${test} PROPERTIES TIMEOUT 600)
endfunction()

function(_eng_test_binary name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} test_harness)
  target_compile_options(${name} PRIVATE ${ENG_WARNINGS})
  target_compile_definitions(${name} PRIVATE ENG_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ENG_BINARY_DIR="${PROJECT_BINARY_DIR}")
  eng_unity(${name})
endfunction()

# eng_layer_check(NAME FOLDERS a b ...): a build step that reads the #include
# lines of the calling folder and of the game's headers they reach
# (cmake/LayerCheck.cmake), so an include of a layer other than the named
# top-level folders fails the build.
function(eng_layer_check name)
  cmake_parse_arguments(L "" "" "FOLDERS" ${ARGN})
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(_reached)
  foreach(_dir ${_folder} ${L_FOLDERS})
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${_dir}/*.cpp ${PROJECT_SOURCE_DIR}/${_dir}/*.h)
    list(APPEND _reached ${_files})
  endforeach()
  list(JOIN L_FOLDERS "," _allowed)
  set(_stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.ok)
  add_custom_command(OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${_folder}
            -DALLOWED=${_allowed} -DSTAMP=${_stamp} -P ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake
    DEPENDS ${_reached} ${PROJECT_SOURCE_DIR}/cmake/LayerCheck.cmake
    COMMENT "Checking the includes of ${_folder}/"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${_stamp})
endfunction()

# eng_link_check(LIB ALLOWED a b ...): a build step proving that LIB calls
# nothing of a layer above it: a program made of every object of LIB
# (cmake/link_check_main.cpp, whole archive) linked with the ALLOWED libraries
# only, so a call upward fails the build as an include upward does. It also
# fails the configure when LIB's own DEPS name a game library not allowed.
function(eng_link_check lib)
  cmake_parse_arguments(L "" "" "ALLOWED" ${ARGN})
  get_target_property(_type ${lib} TYPE)
  if(NOT _type STREQUAL "STATIC_LIBRARY")
    return()
  endif()
  get_target_property(_deps ${lib} INTERFACE_LINK_LIBRARIES)
  foreach(_dep IN LISTS _deps)
    if(_dep MATCHES "^game_" AND NOT _dep IN_LIST L_ALLOWED)
      message(FATAL_ERROR "${lib} links ${_dep}, which its layer may not call (allowed: ${L_ALLOWED})")
    endif()
  endforeach()
  add_executable(${lib}_link_check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/link_check_main.cpp)
  add_dependencies(${lib}_link_check ${lib})
  target_link_libraries(${lib}_link_check PRIVATE
    -Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive ${L_ALLOWED})
endfunction()

# eng_script_test(NAME COMMAND...): a test run by a script, given a scratch home
# folder as the test binaries are, and failed if it writes there.
function(eng_script_test name)
  add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/harness/fresh_home.sh ${ARGN})
endfunction()
