# One warnings setting for the project's own code.
set(LEXAVO_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                         -Wcast-align -Woverloaded-virtual)

# Strict warnings for a target whose sources are all our own.
function(lexavo_strict_warnings target)
  target_compile_options(${target} PRIVATE ${LEXAVO_WARNING_FLAGS})
  if(LEXAVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The same for a QML module's target, whose generated sources (type registration, plugin,
# cached QML) stay unaffected: the flags go on the sources we wrote, by name.
function(lexavo_strict_warnings_own_sources target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "^([a-z_]+/)*[a-z_]+\\.cpp$")
  set(flags ${LEXAVO_WARNING_FLAGS})
  if(LEXAVO_WERROR)
    list(APPEND flags -Werror)
  endif()
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES
                              COMPILE_OPTIONS "${flags}")
endfunction()
