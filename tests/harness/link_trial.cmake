# cmake -DFIXTURE=<dir> -DBUILD=<dir> -DMODULES=<Modules.cmake> -DGENERATOR=<g> -DALLOWED=<libs> -P link_trial.cmake
#
# Configures the link fixture in BUILD with low allowed to link ALLOWED, builds
# its link check, and fails with the linker's words when the link fails.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BUILD} -G ${GENERATOR} -DENG_MODULES=${MODULES}
                        "-DLOW_ALLOWED=${ALLOWED}"
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(_rc)
  message(FATAL_ERROR "the fixture did not configure:\n${_out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target low_link_check
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(_rc)
  message(FATAL_ERROR "the link check failed:\n${_out}")
endif()
message(STATUS "the link check passed")
