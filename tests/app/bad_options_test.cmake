# Every bad command line ends with exit status 2 and one line naming the option.
# Called with -DSPADES=<program>.
# The arguments of a case are separated by spaces: a semicolon would split the case itself.
set(cases
  "--bogus|--bogus"
  "--size 12|--size"
  "--size 0x100|--size"
  "--at|--at"
  "--screenshot x.png --at soon|--at"
  "--at 1.0|--at"
  "--seed -4|--seed"
  "--data-dir|--data-dir")
foreach(case ${cases})
  string(REPLACE "|" " " parts "${case}")
  separate_arguments(parts UNIX_COMMAND "${parts}")
  list(GET parts -1 named)
  list(REMOVE_AT parts -1)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${SPADES} ${parts}
    RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 20)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "'${parts}': exit status ${status}, expected 2")
  endif()
  string(STRIP "${errors}" errors)
  string(FIND "${errors}" "\n" newline)
  string(FIND "${errors}" "${named}" found)
  if(NOT newline EQUAL -1 OR found EQUAL -1)
    message(FATAL_ERROR "'${parts}': expected one line naming ${named}, got: ${errors}")
  endif()
endforeach()
