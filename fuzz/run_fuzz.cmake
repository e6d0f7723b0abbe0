cmake_minimum_required(VERSION 3.20...3.25)
# Runs the fuzz harness for RUNS inputs with seed SEED over the seed corpus,
# writing new inputs into an emptied WORK folder; fails on any finding.
# MAX_LEN, the longest input tried, is 4096 bytes unless the target says.
if(NOT DEFINED MAX_LEN)
  set(MAX_LEN 4096)
endif()
# SEEDS may name several folders, separated by "|".
string(REPLACE "|" ";" SEEDS "${SEEDS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -seed=${SEED} -max_len=${MAX_LEN} -print_final_stats=1
                        -artifact_prefix=${WORK}/ ${WORK} ${SEEDS}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzz harness failed (${rc}); the failing input is in ${WORK}")
endif()
