cmake_minimum_required(VERSION 3.25)
# Runs the example caller on a sample file at a fixed processing date and
# compares its report with the expected one.
execute_process(COMMAND ${CALLER} --procedure ${PROCEDURE} --timestamp 20190615120000 ${INPUT}
                OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "report differs from ${EXPECTED}:\n${actual}")
endif()
if(rc GREATER 1)
  message(FATAL_ERROR "caller failed with ${rc}")
endif()
