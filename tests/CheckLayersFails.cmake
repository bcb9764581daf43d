# Passes where CheckLayers.cmake, run on SOURCE_DIR, fails: it exits with a status other than 0,
# names FAULT and does not name CLEAN. (A test that only matched its output would pass a check that
# exits 0.)
# Run as: cmake -DSOURCE_DIR=… -DFAULT=… -DCLEAN=… -P CheckLayersFails.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "${FAULT}" fault_at)
string(FIND "${output}" "${CLEAN}" clean_at)
if(status STREQUAL "0" OR fault_at EQUAL -1 OR NOT clean_at EQUAL -1)
  message(FATAL_ERROR "The layer check of ${SOURCE_DIR} ended with ${status}; it should fail, naming "
                      "\"${FAULT}\" and not ${CLEAN}. It said:\n${output}")
endif()
message(STATUS "The layer check fails, naming ${FAULT}")
