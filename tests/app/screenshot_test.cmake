# Runs the program in screenshot mode with no display and no video driver chosen, and checks that
# it writes a PNG of the asked size. Called with -DSPADES=<program> -DOUT_DIR=<folder>.
set(cases "default|1920|1080" "640x360|640|360" "1080x1080|1080|1080")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 size)
  list(GET parts 1 want_w)
  list(GET parts 2 want_h)
  set(out "${OUT_DIR}/screenshot_${size}.png")
  file(REMOVE "${out}")
  set(size_args)
  if(NOT size STREQUAL "default")
    set(size_args --size ${size})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
            --unset=SDL_AUDIODRIVER ${SPADES} --screenshot ${out} --at 1.0 ${size_args}
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "screenshot ${size}: exit status ${status}: ${errors}")
  endif()
  if(NOT EXISTS "${out}")
    message(FATAL_ERROR "screenshot ${size}: ${out} was not written")
  endif()
  # The PNG signature, then the IHDR chunk with width and height as big-endian 32-bit numbers.
  file(READ "${out}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 w_hex)
  string(SUBSTRING "${header}" 40 8 h_hex)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "screenshot ${size}: not a PNG (${signature})")
  endif()
  math(EXPR w "0x${w_hex}")
  math(EXPR h "0x${h_hex}")
  if(NOT w EQUAL want_w OR NOT h EQUAL want_h)
    message(FATAL_ERROR "screenshot ${size}: ${w}x${h}, expected ${want_w}x${want_h}")
  endif()
endforeach()
