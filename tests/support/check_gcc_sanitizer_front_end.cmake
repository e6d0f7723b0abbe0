cmake_minimum_required(VERSION 3.20...3.25)
# Compiles the check library's sources of one folder (FOLDER) through g++'s
# front end (CXX_COMPILER, -fsyntax-only) with the sanitizer build's options
# (OPTIONS, separated by "|"). Under g++'s null sanitizer no function's
# address is a constant known to be non-null, so a compile-time test whether
# a rule table's entry names a function compiles in the plain build and
# stops the sanitizer build; that happens in the front end, which takes
# about a third of the time of a full compile.
string(REPLACE "|" ";" options "${OPTIONS}")
file(GLOB sources ${FOLDER}/*.cpp)
set(failed "")
foreach(source ${sources})
  execute_process(COMMAND ${CXX_COMPILER} ${options} -fsyntax-only ${source}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(APPEND failed "${source}:\n${out}\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the library does not compile with g++'s sanitizers:\n${failed}")
endif()
