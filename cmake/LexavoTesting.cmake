# lexavo_add_test(<name> SOURCES ... LABELS ... [LIBS ...] [FIXTURES ...])
# One Qt Test executable per unit; the label names the layer so `ctest -L <layer>` runs it alone.
function(lexavo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LABELS;LIBS;FIXTURES;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test lexavo_test_support ${T_LIBS})
  lexavo_strict_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LEXAVO_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR};${T_ENVIRONMENT}")
  if(T_FIXTURES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${T_FIXTURES}")
  endif()
endfunction()
