# cmake -DROOT=<source root> -DFOLDER=<folder> -DALLOWED=<a,b,...> [-DSTAMP=<file>] -P LayerCheck.cmake
#
# Reads the #include lines of every source and header in FOLDER and, one after
# another, of every header of the game they reach, and fails on an include of a
# top-level folder of ROOT that is not in ALLOWED. Headers of the system and of
# third parties (no folder of that name in ROOT) are left alone.
cmake_minimum_required(VERSION 3.20)

string(REPLACE "," ";" ALLOWED "${ALLOWED}")

file(GLOB_RECURSE _todo RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.cpp ${ROOT}/${FOLDER}/*.h)
set(_seen ${_todo})
set(_errors)
while(_todo)
  list(POP_FRONT _todo _file)
  file(STRINGS ${ROOT}/${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" _inc "${_line}")
    get_filename_component(_dir ${_file} DIRECTORY)
    if(EXISTS ${ROOT}/${_dir}/${_inc} AND NOT IS_DIRECTORY ${ROOT}/${_dir}/${_inc})
      # Found beside the including file: judge it by where it really lives.
      file(REAL_PATH ${ROOT}/${_dir}/${_inc} _abs)
      file(RELATIVE_PATH _inc ${ROOT} ${_abs})
    endif()
    string(REGEX MATCH "^[^/]+" _top "${_inc}")
    if(NOT _inc MATCHES "/" OR NOT IS_DIRECTORY ${ROOT}/${_top})
      continue()
    endif()
    if(NOT _top IN_LIST ALLOWED)
      list(APPEND _errors "  ${_file}: #include \"${_inc}\"")
    elseif(EXISTS ${ROOT}/${_inc} AND NOT _inc IN_LIST _seen)
      list(APPEND _seen ${_inc})
      list(APPEND _todo ${_inc})
    endif()
  endforeach()
endwhile()

if(_errors)
  list(JOIN ALLOWED ", " _allowed)
  list(JOIN _errors "\n" _errors)
  message(FATAL_ERROR "${FOLDER}/ may include only ${_allowed}; these reach above:\n${_errors}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
