cmake_minimum_required(VERSION 3.20...3.25)
# Runs scripts/run-example.sh (SCRIPT) in a fresh working folder with the
# caller already built (CALLER, handed on as TVR_EXAMPLE_CALLER: the script
# installs and builds nothing) on FILE (none: the script's default) and
# compares its report (standard output) with EXPECTED (or, without EXPECTED,
# its first line with FIRST), its exit status with STATUS and its standard
# error with NOTE (empty: nothing). COPY names a file
# that is first copied into the folder as FILE: a sample under a name that
# is no sample's.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
if(COPY)
  file(READ ${COPY} content)
  file(WRITE ${WORKDIR}/${FILE} "${content}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TVR_EXAMPLE_CALLER=${CALLER} bash ${SCRIPT} ${FILE}
                WORKING_DIRECTORY ${WORKDIR} OUTPUT_VARIABLE report ERROR_VARIABLE note RESULT_VARIABLE status)
if(EXPECTED)
  file(READ ${EXPECTED} expected)
else()
  string(FIND "${report}" "\n" end)
  string(SUBSTRING "${report}" 0 ${end} first)
  if(first STREQUAL FIRST)
    set(expected "${report}")
  else()
    set(expected "a first line of ${FIRST}")
  endif()
endif()
set(expected_note "")
if(NOTE)
  set(expected_note "${NOTE}\n")
endif()
if(NOT report STREQUAL expected OR NOT status STREQUAL STATUS OR NOT note STREQUAL expected_note)
  message(FATAL_ERROR "expected status ${STATUS}, the report ${EXPECTED} and on standard error\n"
                      "  ${NOTE}\ngot status ${status}, standard error\n${note}\nand the report\n${report}")
endif()
