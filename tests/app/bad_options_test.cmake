# Every bad command line ends with exit status 2 and one line naming the option, before any play:
# no screenshot is drawn and no event file is left. --help prints the usage from anywhere. A
# second program on a data folder another one holds says that the game is already running.
# Called with -DSPADES=<program>.
set(work "${CMAKE_CURRENT_BINARY_DIR}/bad_options_work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

# Runs a command line through the shell, so that '' passes an empty argument.
function(run line)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    sh -c "exec ${line}" WORKING_DIRECTORY "${work}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  string(STRIP "${errors}" errors)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# Each case is the command line, then after "|" a text its error must contain.
set(cases
  "--bogus|--bogus"
  "--size 12|--size"
  "--size 0x100|--size"
  "--at|--at"
  "--screenshot x.png --at soon|--at"
  "--screenshot x.png --at 0x10|--at"
  "--screenshot x.png --at inf|--at"
  "--at 1.0|--at"
  "--seed -4|--seed"
  "--data-dir|--data-dir"
  "--data-dir ''|--data-dir"
  "--data-dir --seed 4|--data-dir"
  "--press StatsButton@1|--press"
  "--frame-stats|--frame-stats"
  "--screenshot x.png --frame-stats f.txt|--frame-stats"
  "--screenshot x.png --press StatsButton|--press"
  "--screenshot x.png --press StatsButton@soon|--press"
  "--screenshot x.png --press NoSuchElement@1|NoSuchElement"
  "--screenshot x.png --autoplay-stop 0|--autoplay-stop"
  "--screenshot x.png --autoplay-stop tie|--autoplay-stop"
  "--effect bubbles@3|--effect"
  "--screenshot x.png --effect fireworks@3|--effect"
  "--screenshot x.png --effect spadesBroken|--effect"
  "--headless --start-time 2026-12-30|--start-time"
  "--headless --start-time 2026-02-30T10:00|--start-time"
  "--headless --start-time 2026-12-30T24:00|--start-time"
  "--headless --start-time|--start-time"
  "--screenshot missing-folder/x.png|--screenshot"
  "--screenshot /proc/x.png|--screenshot"
  "--screenshot x.png --assets missing-folder|--assets"
  "--headless --games|--games"
  "--headless --games 0|--games"
  "--headless --data-dir --games 5|--data-dir"
  "--headless --data-dir ''|--data-dir"
  "--headless --events ''|--events"
  "--headless --events /dev/full|/dev/full"
  "--headless --events missing-folder/out.jsonl|missing-folder/out.jsonl"
  "--headless --games 2 stray|stray"
  "--headless --mode duo|--mode"
  "--screenshot x.png --show popup|--show"
  "--show advert|--show")
foreach(case ${cases})
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} line)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 named)
  if(line MATCHES "^--headless" AND NOT line MATCHES "--events")
    run("${SPADES} ${line} --events played.jsonl")
  else()
    run("${SPADES} ${line}")
  endif()
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "'${line}': exit status ${status}, expected 2")
  endif()
  string(FIND "${errors}" "\n" newline)
  string(FIND "${errors}" "${named}" found)
  if(NOT newline EQUAL -1 OR found EQUAL -1)
    message(FATAL_ERROR "'${line}': expected one line naming ${named}, got: ${errors}")
  endif()
  if(EXISTS "${work}/x.png" OR EXISTS "${work}/played.jsonl")
    message(FATAL_ERROR "'${line}': something was played before the error")
  endif()
endforeach()

foreach(line "--help" "--headless --help" "--headless --games 3 --help" "--screenshot x.png --help"
             "--headless --data-dir --help")
  run("${SPADES} ${line}")
  if(NOT status EQUAL 0 OR NOT output MATCHES "usage: spades" OR NOT output MATCHES "--games"
     OR NOT output MATCHES "--data-dir")
    message(FATAL_ERROR "'${line}': exit status ${status}, expected the usage: ${output}${errors}")
  endif()
endforeach()

# flock holds the folder's lock while the second program runs.
file(MAKE_DIRECTORY "${work}/data")
run("flock ${work}/data/spades.lock ${SPADES} --screenshot x.png --data-dir ${work}/data")
if(NOT status EQUAL 2 OR NOT errors MATCHES "already running" OR EXISTS "${work}/x.png")
  message(FATAL_ERROR "second program: exit status ${status}: ${errors}")
endif()
