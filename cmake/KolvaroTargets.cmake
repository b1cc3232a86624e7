# Helpers for the project's targets. Every library names its headers from the project root
# ("calc/CalcState.h"), so a module reaches another only through the target it links.

# kolvaro_add_library(<target> <alias> SOURCES ... [PUBLIC ...] [PRIVATE ...])
function(kolvaro_add_library target alias)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  add_library(${alias} ALIAS ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} Kolvaro::Warnings)
endfunction()

# kolvaro_add_test(<target> SOURCES ... LINKS ... [OFFSCREEN] [PRE_TEST] [LABELS ...])
# OFFSCREEN: a widget or painter test, run on Qt's offscreen platform with the label ui.
# PRE_TEST: list the tests when they run rather than at build time (for tests that need a
# display or fonts to list themselves).
function(kolvaro_add_test target)
  cmake_parse_arguments(ARG "OFFSCREEN;PRE_TEST" "" "SOURCES;LINKS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE kolvaro_test_support ${ARG_LINKS} Kolvaro::Warnings)
  set(labels ${ARG_LABELS})
  set(environment ${ARG_ENVIRONMENT})
  if(ARG_OFFSCREEN)
    list(APPEND labels ui)
    list(APPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()
  set(discovery)
  if(ARG_PRE_TEST)
    set(discovery DISCOVERY_MODE PRE_TEST)
  endif()
  set(properties)
  if(environment)
    list(APPEND properties ENVIRONMENT "${environment}")
  endif()
  if(properties)
    gtest_discover_tests(${target} ${discovery} PROPERTIES ${properties})
  else()
    gtest_discover_tests(${target} ${discovery})
  endif()
  # Labels are set once the tests are discovered: a list-valued property would lose its
  # separators on the way through the discovery script, and only the first label would stay.
  if(labels)
    set(labelScript "${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake")
    file(WRITE "${labelScript}"
      "foreach(test IN LISTS ${target}_TESTS)\n"
      "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\")\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labelScript}")
  endif()
endfunction()
