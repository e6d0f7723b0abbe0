cmake_minimum_required(VERSION 3.20...3.25)
# Runs the example caller on one input in a fresh working folder and compares
# its exit status and the first line it prints (standard output and standard
# error together) with the expected ones; LINE, when given, must be one of the
# later lines.
#
# The folder holds the inputs that the case names (in ARGS, STDIN or
# STDIN_FILE), each made from the valid DEUEV file SAMPLE (VOSZ, DSKO, three
# DSMEs, NCSZ; LF line ends):
#   valid.txt         the sample as it is
#   empty.txt         no byte                   notes.txt   text without any record
#   adir/             a folder                  blank.txt   empty lines only (LF and CR LF)
#   long.txt          a line of 1 MiB and one byte, then the sample
#   long5mb.txt       a single line of 5 MB, without a line end
#   bom.txt           a UTF-8 byte-order mark, then the sample
#   crlf_final.txt    the sample with CR LF line ends and one more CR LF at its end
#   eof_byte.txt      the sample and an end-of-file byte (0x1A)
#   empty_lines.txt   the sample with empty lines (LF and CR LF) before, between and after its records
#   blank_line.txt    the sample with a line of blanks after its DSKO
#   no_trailer.txt    the sample without its trailer
#   header_alone.txt  the sample's header alone
#   cut_file.txt      the sample cut after its first DSME, then the whole sample
#   after_trailer.txt the sample, then its first DSME once more
#   counted_frame.txt the sample with a trailer count that includes header and trailer
# ARGS separates the caller's arguments with "|". STDIN names an input that
# reaches the caller through a pipe, STDIN_FILE one that is its standard input
# as a file. STDOUT names a file for standard output alone (/dev/full: a report
# that cannot be written); the first line is then that of standard error.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(READ ${SAMPLE} sample)
string(REGEX MATCHALL "[^\n]+" records "${sample}")
list(GET records 0 vosz)
list(GET records 2 first_dsme)
list(GET records -1 ncsz)
string(ASCII 239 187 191 bom)
string(ASCII 26 eof_byte)

function(make_input name)
  set(path ${WORKDIR}/${name})
  if(name STREQUAL "adir")
    file(MAKE_DIRECTORY ${path})
  elseif(name STREQUAL "valid.txt")
    file(WRITE ${path} "${sample}")
  elseif(name STREQUAL "empty.txt")
    file(WRITE ${path} "")
  elseif(name STREQUAL "notes.txt")
    file(WRITE ${path} "Lohnabrechnung Juni\nkeine Meldungen\n")
  elseif(name STREQUAL "blank.txt")
    file(WRITE ${path} "\n\r\n\n")
  elseif(name STREQUAL "long.txt")
    string(REPEAT "DSME" 262144 long_line)
    file(WRITE ${path} "${long_line}x\n${sample}")
  elseif(name STREQUAL "long5mb.txt")
    string(REPEAT "DSME" 1310720 long_line)
    file(WRITE ${path} "${long_line}")
  elseif(name STREQUAL "bom.txt")
    file(WRITE ${path} "${bom}${sample}")
  elseif(name STREQUAL "crlf_final.txt")
    string(REPLACE "\n" "\r\n" crlf "${sample}")
    file(WRITE ${path} "${crlf}\r\n")
  elseif(name STREQUAL "eof_byte.txt")
    file(WRITE ${path} "${sample}${eof_byte}")
  elseif(name STREQUAL "empty_lines.txt")
    string(REPLACE "\n" "\n\n\r\n" spaced "${sample}")
    file(WRITE ${path} "\n${spaced}\n")
  elseif(name STREQUAL "blank_line.txt")
    list(INSERT records 2 "                    ")
    string(JOIN "\n" lines ${records})
    file(WRITE ${path} "${lines}\n")
  elseif(name STREQUAL "no_trailer.txt")
    list(POP_BACK records)
    string(JOIN "\n" lines ${records})
    file(WRITE ${path} "${lines}\n")
  elseif(name STREQUAL "header_alone.txt")
    file(WRITE ${path} "${vosz}\n")
  elseif(name STREQUAL "cut_file.txt")
    list(SUBLIST records 0 3 cut)
    string(JOIN "\n" lines ${cut})
    file(WRITE ${path} "${lines}\n${sample}")
  elseif(name STREQUAL "after_trailer.txt")
    file(WRITE ${path} "${sample}${first_dsme}\n")
  elseif(name STREQUAL "counted_frame.txt")
    list(LENGTH records count)
    string(LENGTH "${ncsz}" ncsz_size)
    math(EXPR rest "${ncsz_size} - 61")
    string(SUBSTRING "${ncsz}" 0 53 head)
    string(SUBSTRING "${ncsz}" 61 ${rest} tail)
    string(LENGTH "${count}" digits)
    math(EXPR zeros "8 - ${digits}")
    string(REPEAT "0" ${zeros} pad)
    list(POP_BACK records)
    string(JOIN "\n" lines ${records})
    file(WRITE ${path} "${lines}\n${head}${pad}${count}${tail}\n")
  endif()
endfunction()

string(REPLACE "|" ";" args "${ARGS}")
foreach(name IN LISTS args ITEMS ${STDIN} ${STDIN_FILE})
  make_input(${name})
endforeach()

set(redirect)
if(STDIN_FILE)
  list(APPEND redirect INPUT_FILE ${WORKDIR}/${STDIN_FILE})
endif()
if(STDOUT)
  list(APPEND redirect OUTPUT_FILE ${STDOUT} ERROR_VARIABLE output)
else()
  list(APPEND redirect OUTPUT_VARIABLE output ERROR_VARIABLE output)
endif()
if(STDIN)
  execute_process(COMMAND cat ${WORKDIR}/${STDIN} COMMAND ${CALLER} ${args} WORKING_DIRECTORY ${WORKDIR}
                  ${redirect} RESULTS_VARIABLE statuses)
  list(GET statuses -1 status)
else()
  execute_process(COMMAND ${CALLER} ${args} WORKING_DIRECTORY ${WORKDIR} ${redirect} RESULT_VARIABLE status)
endif()
string(FIND "${output}" "\n" end)
string(SUBSTRING "${output}" 0 ${end} first)
set(line_found TRUE)
if(DEFINED LINE AND NOT LINE STREQUAL "")
  string(FIND "\n${output}" "\n${LINE}\n" at)
  if(at LESS 0)
    set(line_found FALSE)
  endif()
endif()
if(NOT status STREQUAL STATUS OR NOT first STREQUAL FIRST OR NOT line_found)
  message(FATAL_ERROR "expected status ${STATUS}, first line\n  ${FIRST}\nand the line\n  ${LINE}\n"
                      "got status ${status} and output\n${output}")
endif()
