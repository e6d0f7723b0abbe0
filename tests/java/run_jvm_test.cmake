cmake_minimum_required(VERSION 3.20...3.25)
# Runs one JVM test program with the JNI checks of the JVM switched on and
# fails on a non-zero exit, on any warning of those checks ("WARNING in native
# method", "WARNING: JNI local refs ...") and when the closing line does not
# report 0 failures.
# PROGRAM_ARGS: the program's arguments (such as the path of a sample
# message), separated by "|".
string(REPLACE "|" ";" program_args "${PROGRAM_ARGS}")
execute_process(
  COMMAND ${JAVA} -Xcheck:jni -Djava.library.path=${LIBRARY_PATH} -cp ${CLASSPATH} ${MAIN} ${program_args}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${MAIN} exited with ${rc}")
endif()
if("${out}${err}" MATCHES "WARNING|FATAL ERROR")
  message(FATAL_ERROR "${MAIN}: the JVM's JNI checks reported a fault")
endif()
if(NOT out MATCHES "(^|\n)[0-9]+ passed, 0 failed\n?$")
  message(FATAL_ERROR "${MAIN}: no closing line with 0 failures")
endif()
