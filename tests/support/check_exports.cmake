cmake_minimum_required(VERSION 3.20...3.25)
# Fails when the shared library defines a dynamic symbol outside the two
# exported name patterns, or lacks the core exports and those of the XML check.
execute_process(COMMAND nm -D --defined-only ${LIB} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(names "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  # Version-node markers of the linker script are not functions.
  if(name MATCHES "^(tvr_dtval_|Java_talverin_jni_DtVal_)")
    list(APPEND names ${name})
  else()
    message(FATAL_ERROR "unexpected exported symbol: ${name}")
  endif()
endforeach()
foreach(required tvr_dtval_get_version tvr_dtval_init tvr_dtval_clear tvr_dtval_cleanup
                 tvr_dtval_get_error tvr_dtval_get_hint tvr_dtval_charset_conv
                 tvr_dtval_xml_init tvr_dtval_xml_check tvr_dtval_xml_get_error tvr_dtval_xml_get_hint
                 tvr_dtval_xml_cleanup)
  if(NOT required IN_LIST names)
    message(FATAL_ERROR "missing export: ${required}")
  endif()
endforeach()
list(LENGTH names n)
message(STATUS "${n} exported symbols, all of them tvr_dtval_* or Java_talverin_jni_DtVal_*")
