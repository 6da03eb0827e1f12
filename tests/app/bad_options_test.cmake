# Every bad command line ends with exit status 2 and one line naming the option.
# Called with -DSPADES=<program>.
# Each case is the command line, then after "|" the option its error must name.
set(cases
  "--bogus|--bogus"
  "--size 12|--size"
  "--size 0x100|--size"
  "--at|--at"
  "--screenshot x.png --at soon|--at"
  "--at 1.0|--at"
  "--seed -4|--seed"
  "--data-dir|--data-dir"
  "--autoplay|--autoplay"
  "--screenshot x.png --press StatsButton|--press"
  "--screenshot x.png --press StatsButton@soon|--press"
  "--screenshot x.png --autoplay-stop 0|--autoplay-stop"
  "--screenshot x.png --autoplay-stop tie|--autoplay-stop"
  "--scene Table|--scene"
  "--resize 1440x1080@3|--resize"
  "--screenshot x.png --resize 1440x1080|--resize"
  "--screenshot x.png --resize big@3|--resize"
  "--scene|--scene"
  "--headless --start-time 2026-12-30|--start-time"
  "--headless --start-time 2026-02-30T10:00|--start-time"
  "--headless --start-time 2026-12-30T24:00|--start-time"
  "--headless --start-time|--start-time"
  "--screenshot x.png --show popup|--show"
  "--show advert|--show")
foreach(case ${cases})
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} line)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 named)
  separate_arguments(parts UNIX_COMMAND "${line}")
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
