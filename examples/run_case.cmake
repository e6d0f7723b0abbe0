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
#   cr_only.txt       the sample with CR alone ending each line
#   marker_agbvb.txt  the sample with the header's procedure marker AGBVB (DEUEV's and BEA's)
#   umlaut_latin1.txt the sample with "Muestermann" written with an umlaut, in ISO 8859-1
#   umlaut_cp850.txt  the same in code page 850
#   umlaut_utf8.txt   the same in UTF-8 after a UTF-8 byte-order mark
#   utf8_euro.txt     the same with a euro sign instead of the umlaut
#   utf8_fffe.txt     umlaut_utf8.txt with the bytes FF FE in a name of its second DSME
# and any other name that it gives, a file of that name in DATA (the sample
# files of tests/data/) copied.
# ARGS separates the caller's arguments with "|". STDIN names an input that
# reaches the caller through a pipe, STDIN_FILE one that is its standard input
# as a file. STDOUT names a file for standard output alone (/dev/full: a report
# that cannot be written); the first line is then that of standard error.
# TWIN names an input that takes the place of the last argument (the file) in
# a second run, whose output and exit status must be those of the first.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(READ ${SAMPLE} sample)
string(REGEX MATCHALL "[^\n]+" records "${sample}")
list(GET records 0 vosz)
list(GET records 2 first_dsme)
list(GET records -1 ncsz)
string(ASCII 239 187 191 bom)
string(ASCII 26 eof_byte)
string(ASCII 252 ue_latin1)
string(ASCII 129 ue_cp850)
string(ASCII 195 188 ue_utf8)
string(ASCII 226 130 172 euro_utf8)
string(ASCII 255 254 not_utf8)
list(GET records 3 second_dsme)

# The sample with a character other than "u" in the family name of its first
# DSME ("Mustermann"): an umlaut in the charset whose "ue" is given, or another.
function(umlaut_sample ue out)
  string(REPLACE "Mustermann" "M${ue}stermann" text "${sample}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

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
  elseif(name STREQUAL "cr_only.txt")
    string(REPLACE "\r\n" "\r" cr "${sample}")
    string(REPLACE "\n" "\r" cr "${cr}")
    file(WRITE ${path} "${cr}")
  elseif(name STREQUAL "marker_agbvb.txt")
    string(REPLACE "VOSZAGDEU" "VOSZAGBVB" text "${sample}")
    file(WRITE ${path} "${text}")
  elseif(name MATCHES "^umlaut_(latin1|cp850)[.]txt$")
    umlaut_sample("${ue_${CMAKE_MATCH_1}}" text)
    file(WRITE ${path} "${text}")
  elseif(name MATCHES "^(umlaut_utf8|utf8_euro)[.]txt$")
    set(character ${ue_utf8})
    if(name STREQUAL "utf8_euro.txt")
      set(character ${euro_utf8})
    endif()
    umlaut_sample("${character}" text)
    file(WRITE ${path} "${bom}${text}")
  elseif(name STREQUAL "utf8_fffe.txt")
    umlaut_sample("${ue_utf8}" text)
    string(REPLACE "Schmidt" "Sch${not_utf8}dt" fffe_dsme "${second_dsme}")
    string(REPLACE "${second_dsme}" "${fffe_dsme}" text "${text}")
    file(WRITE ${path} "${bom}${text}")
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
  elseif(EXISTS ${DATA}/${name})
    file(READ ${DATA}/${name} text)
    file(WRITE ${path} "${text}")
  endif()
endfunction()

string(REPLACE "|" ";" args "${ARGS}")
foreach(name IN LISTS args ITEMS ${STDIN} ${STDIN_FILE} ${TWIN})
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
if(TWIN)
  list(POP_BACK args)
  execute_process(COMMAND ${CALLER} ${args} ${TWIN} WORKING_DIRECTORY ${WORKDIR} OUTPUT_VARIABLE twin_output
                  ERROR_VARIABLE twin_output RESULT_VARIABLE twin_status)
  if(NOT twin_output STREQUAL output OR NOT twin_status STREQUAL status)
    message(FATAL_ERROR "the twin ${TWIN} gives status ${twin_status} and output\n${twin_output}\n"
                        "the input gives status ${status} and output\n${output}")
  endif()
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
