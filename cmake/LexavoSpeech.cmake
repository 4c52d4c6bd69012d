# lexavo_speak(<output.raw> <text> [TRIM] [PAD_BEFORE <s>] [PAD_AFTER <s>] [VOICE <espeak-ng voice>])
# English speech spoken by espeak-ng at build time, as 16 kHz mono signed 16-bit little-endian
# samples without a header: what the app sends over the transcription socket. TRIM cuts the
# synthesiser's trailing silence, so the audio ends with the last word. VOICE defaults to en-us.
find_program(LEXAVO_ESPEAK_NG espeak-ng REQUIRED)
find_program(LEXAVO_SOX sox REQUIRED)

function(lexavo_speak output text)
  cmake_parse_arguments(S "TRIM" "PAD_BEFORE;PAD_AFTER;VOICE" "" ${ARGN})
  if(NOT S_VOICE)
    set(S_VOICE en-us)
  endif()
  set(pad)
  if(S_TRIM)
    set(pad reverse silence 1 0.01 0.5% reverse)
  endif()
  if(S_PAD_BEFORE OR S_PAD_AFTER)
    if(NOT S_PAD_BEFORE)
      set(S_PAD_BEFORE 0)
    endif()
    if(NOT S_PAD_AFTER)
      set(S_PAD_AFTER 0)
    endif()
    list(APPEND pad pad ${S_PAD_BEFORE} ${S_PAD_AFTER})
  endif()
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${LEXAVO_ESPEAK_NG} -v ${S_VOICE} -w ${output}.wav ${text}
    COMMAND ${LEXAVO_SOX} ${output}.wav -r 16000 -c 1 -b 16 -e signed-integer -L -t raw ${output}
            ${pad}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${output}.wav
    VERBATIM)
  set_source_files_properties(${output} PROPERTIES GENERATED TRUE)
endfunction()
