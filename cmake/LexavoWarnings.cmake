# Strict warnings for the project's own targets; generated code from Qt's tools stays unaffected
# because the flags only apply to the sources we list.
function(lexavo_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(LEXAVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
