# Runs the demo host with ARGS (a ;-list) and checks its exit code is CODE and its error
# output matches STDERR_REGEX: cmake -DHOST=... -DARGS=... -DCODE=... -DSTDERR_REGEX=... -P
execute_process(COMMAND ${HOST} ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT result STREQUAL CODE)
  message(FATAL_ERROR "exit code ${result}, not ${CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "the error output does not match ${STDERR_REGEX}:\n${err}")
endif()
if(out MATCHES "started")
  message(FATAL_ERROR "the module started:\n${out}")
endif()
