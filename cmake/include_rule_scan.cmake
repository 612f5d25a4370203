# cmake -DFOLDER=dir -DFORBIDS=a,b -P include_rule_scan.cmake: fails, naming
# each file and line, when a .h or .cpp directly in FOLDER includes a header
# under one of the top-level folders a, b.
string(REPLACE "," "|" _alternatives "${FORBIDS}")
file(GLOB _files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(_found 0)
foreach(_file ${_files})
  file(STRINGS ${_file} _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${_alternatives})/")
  foreach(_line ${_lines})
    message("${_file}: ${_line}")
    math(EXPR _found "${_found} + 1")
  endforeach()
endforeach()
if(_found GREATER 0)
  message(FATAL_ERROR "${FOLDER} may not include headers of ${FORBIDS} (${_found} found)")
endif()
