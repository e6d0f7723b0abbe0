cmake_minimum_required(VERSION 3.25)
# Runs the example caller on one bad input in a fresh working folder and
# compares its exit status and the first line it prints (standard output and
# standard error together) with the expected ones.
#
# The folder holds: empty.txt (no byte), notes.txt (text without any record),
# adir/ (a folder), valid.txt (a valid DEUEV file) and long.txt (a line of
# 1 MiB and one byte, then the valid file). ARGS separates the caller's
# arguments with "|".
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/adir)
file(WRITE ${WORKDIR}/empty.txt "")
file(WRITE ${WORKDIR}/notes.txt "Lohnabrechnung Juni\nkeine Meldungen\n")
file(COPY_FILE ${SAMPLE} ${WORKDIR}/valid.txt)
string(REPEAT "DSME" 262144 long_line)
file(READ ${SAMPLE} sample)
file(WRITE ${WORKDIR}/long.txt "${long_line}x\n${sample}")

string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${CALLER} ${args} WORKING_DIRECTORY ${WORKDIR}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
string(FIND "${output}" "\n" end)
string(SUBSTRING "${output}" 0 ${end} first)
if(NOT status STREQUAL STATUS OR NOT first STREQUAL FIRST)
  message(FATAL_ERROR "expected status ${STATUS} and first line\n  ${FIRST}\n"
                      "got status ${status} and output\n${output}")
endif()
