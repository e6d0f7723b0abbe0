cmake_minimum_required(VERSION 3.20...3.25)
# Compiles header_use.c against the public header (HEADER_DIR) with the C
# compiler (C_COMPILER) in every C version and, as C++, with the C++ compiler
# (CXX_COMPILER) in every C++ version, warnings as errors: a calling program
# of any language version can include it.
set(flags -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I${HEADER_DIR})
set(source ${CMAKE_CURRENT_LIST_DIR}/header_use.c)
set(failed "")
foreach(std c89 c99 c11 c17)
  execute_process(COMMAND ${C_COMPILER} -std=${std} ${flags} -x c ${source}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(APPEND failed "C (-std=${std}):\n${out}\n")
  endif()
endforeach()
foreach(std c++98 c++03 c++11 c++14 c++17 c++20)
  execute_process(COMMAND ${CXX_COMPILER} -std=${std} ${flags} -x c++ ${source}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(APPEND failed "C++ (-std=${std}):\n${out}\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the public header does not compile in every language version:\n${failed}")
endif()
