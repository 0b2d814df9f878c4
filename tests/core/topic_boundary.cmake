# Compiles one source of a core library that includes HEADER, with that library's include
# directories, and checks the outcome: with MISSING empty it must compile; otherwise the
# compiler must refuse it for want of MISSING, a header of a topic the library does not link.
#
# cmake -DCOMPILER=… -DSTANDARD=-std=c++20 -DINCLUDES=dir|dir|… -DHEADER=topic/file.h
#       [-DMISSING=topic/file.h] -DFOLDER=… -P topic_boundary.cmake
string(REPLACE "|" ";" directories "${INCLUDES}")
set(flags ${STANDARD} -fsyntax-only)
foreach(directory IN LISTS directories)
  list(APPEND flags -I${directory})
endforeach()
string(MAKE_C_IDENTIFIER "${HEADER}" name)
set(source ${FOLDER}/${name}.cpp)
file(MAKE_DIRECTORY ${FOLDER})
file(WRITE ${source} "#include \"${HEADER}\"\n")
execute_process(COMMAND ${COMPILER} ${flags} ${source}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(MISSING STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${HEADER} does not compile:\n${output}")
  endif()
else()
  string(REPLACE "." "\\." missing "${MISSING}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} compiles, though ${MISSING} should be out of reach")
  elseif(NOT output MATCHES "${missing}('| *:)? *(: No such file|file not found)")
    message(FATAL_ERROR "${HEADER} fails, but not for want of ${MISSING}:\n${output}")
  endif()
endif()
