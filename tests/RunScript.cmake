# Runs one automation script headless in a fresh data folder. A script named *_fails.txt must exit 1,
# *_error.txt must exit 2; every other script must pass.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --seed 1 --data-dir ${WORK} --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
get_filename_component(n ${SCRIPT} NAME_WE)
set(want 0)
if(n MATCHES "_fails$")
  set(want 1)
elseif(n MATCHES "_error$")
  set(want 2)
endif()
if(NOT rc EQUAL want)
  message(FATAL_ERROR "script ${n}: exit ${rc}, wanted ${want}\n${err}")
endif()
