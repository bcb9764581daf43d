# Writes the linker's dynamic list of what the window module binds: every symbol it leaves
# undefined, without its version. The program exports those of them it defines, and no other.
# The list is rewritten only when it changes.
#   cmake -DNM=nm -DMODULE=platform-window.so -DOUTPUT=list -P WindowModuleExports.cmake
execute_process(COMMAND "${NM}" -D --undefined-only --format=posix "${MODULE}"
                OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot list the symbols of ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(list "{\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ @]+)")
    string(APPEND list "  \"${CMAKE_MATCH_1}\";\n")
  endif()
endforeach()
string(APPEND list "};\n")
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${list}" @ONLY)
