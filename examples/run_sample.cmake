cmake_minimum_required(VERSION 3.20...3.25)
# Runs the example caller on a sample file at a processing date (TIMESTAMP,
# default 20190615120000) with RecordFlags (FLAGS, default 0) and compares its
# report with the expected one.
if(NOT DEFINED TIMESTAMP)
  set(TIMESTAMP 20190615120000)
endif()
if(NOT DEFINED FLAGS)
  set(FLAGS 0)
endif()
execute_process(COMMAND ${CALLER} --procedure ${PROCEDURE} --timestamp ${TIMESTAMP} --flags ${FLAGS} ${INPUT}
                OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "report differs from ${EXPECTED}:\n${actual}")
endif()
if(rc GREATER 1)
  message(FATAL_ERROR "caller failed with ${rc}")
endif()
