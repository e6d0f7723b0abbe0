cmake_minimum_required(VERSION 3.20...3.25)
# Runs the example caller on a sample file of the procedure PROCEDURE (xml: an
# XML message) at the processing date TIMESTAMP with the RecordFlags FLAGS (its
# row of samples.txt) and compares its report with the expected one.
# PROCEDURE xml: the input is an XML message, checked with --xml.
if(PROCEDURE STREQUAL "xml")
  set(input --xml ${INPUT})
else()
  set(input --procedure ${PROCEDURE} ${INPUT})
endif()
execute_process(COMMAND ${CALLER} ${input} --timestamp ${TIMESTAMP} --flags ${FLAGS}
                OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "report differs from ${EXPECTED}:\n${actual}")
endif()
if(rc GREATER 1)
  message(FATAL_ERROR "caller failed with ${rc}")
endif()
