# Read by ctest when it starts (see gtest_suites.cmake): lists the suites of
# suite_program and adds a test for each that runs all of the suite's cases.
execute_process(COMMAND "${suite_program}" --gtest_list_tests
  WORKING_DIRECTORY "${suite_directory}"
  RESULT_VARIABLE listed OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 60)
if(NOT listed STREQUAL "0")
  message(FATAL_ERROR "${suite_program} --gtest_list_tests: ${listed}\n${listing}${errors}")
endif()

# A suite's line is its name and a dot at the start of a line ("Suite." or
# "Prefix/Suite."), possibly followed by a comment; its cases are indented.
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${suite_program} lists no tests:\n${listing}${errors}")
endif()

foreach(suite IN LISTS suites)
  add_test("${suite}" "${suite_program}" "--gtest_filter=${suite}.*")
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${suite_directory}")
  if(suite_environment)
    set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "${suite_environment}")
  endif()
  if(suite_labels)
    set_tests_properties("${suite}" PROPERTIES LABELS "${suite_labels}")
  endif()
  if(suite_cost)
    set_tests_properties("${suite}" PROPERTIES COST "${suite_cost}")
  endif()
endforeach()
