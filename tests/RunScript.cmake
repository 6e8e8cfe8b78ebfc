# Runs one automation script headless in a fresh data folder. A script named *_fails.txt must exit 1
# with an "expect failed at FILE:LINE" line; *_error.txt must exit 2 with a FILE:LINE message; every
# other script must pass.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --seed 1 --data-dir ${WORK} --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
get_filename_component(n ${SCRIPT} NAME_WE)
set(want 0)
if(n MATCHES "_fails$")
  set(want 1)
  set(pattern "expect failed at ${SCRIPT}:[0-9]+: ")
elseif(n MATCHES "_error$")
  set(want 2)
  set(pattern "${SCRIPT}:[0-9]+: ")
endif()
if(NOT rc EQUAL want)
  message(FATAL_ERROR "script ${n}: exit ${rc}, wanted ${want}\n${err}")
endif()
if(pattern AND NOT err MATCHES "${pattern}")
  message(FATAL_ERROR "script ${n}: stderr lacks '${pattern}':\n${err}")
endif()
