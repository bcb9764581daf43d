# Writes the window module's build stamp into a header: a hash of the files that make the seam
# between the program and its module (named relative to the source tree) and of the compiler's
# settings. The header is rewritten only when the stamp changes.
#   cmake -DROOT=source-tree -DINPUTS="a.h|b.cpp" -DSETTINGS=settings-file -DOUTPUT=header -P WindowModuleStamp.cmake
string(REPLACE "|" ";" inputs "${INPUTS}")
list(SORT inputs)
file(SHA256 "${SETTINGS}" digest)
set(text "settings ${digest}\n")
foreach(input IN LISTS inputs)
  file(RELATIVE_PATH name "${ROOT}" "${input}")
  file(SHA256 "${input}" digest)
  string(APPEND text "${name} ${digest}\n")
endforeach()
string(SHA256 stamp "${text}")

file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "#pragma once
// Made at build time by platform/shell/WindowModuleStamp.cmake; do not edit.
#define PLATFORM_WINDOW_MODULE_STAMP \"${stamp}\"
" @ONLY)
