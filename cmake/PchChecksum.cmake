# Writes <OUTPUT>: a checksum of what a precompiled header holds, for ccache
# (pch_external_checksum). GCC's .gch differs byte for byte between two builds
# of the same header, so ccache hashing it would miss on every clean clone;
# the preprocessed text and the flags are the same wherever it is built.
#   cmake -DCOMPILER=c++ -DHEADER=pch.hxx -DOUTPUT=pch.hxx.gch.sum
#         -DINCLUDES="dir|dir" -DFLAGS="flags" -P PchChecksum.cmake
string(REPLACE "|" ";" _includes "${INCLUDES}")
list(REMOVE_DUPLICATES _includes)
# The compiler's own folder must stay last in its search order.
list(REMOVE_ITEM _includes "/usr/include")
set(_include_flags "")
foreach(_dir IN LISTS _includes)
  if(_dir)
    list(APPEND _include_flags "-isystem" "${_dir}")
  endif()
endforeach()
separate_arguments(_flags UNIX_COMMAND "${FLAGS}")
execute_process(
  COMMAND "${COMPILER}" ${_flags} ${_include_flags} -x c++-header -E -P "${HEADER}"
  OUTPUT_VARIABLE _text
  ERROR_VARIABLE _errors
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "preprocessing ${HEADER} failed:\n${_errors}")
endif()
execute_process(COMMAND "${COMPILER}" --version OUTPUT_VARIABLE _version)
string(SHA256 _sum "${_version}\n${FLAGS}\n${_text}")
file(WRITE "${OUTPUT}" "${_sum}\n")
