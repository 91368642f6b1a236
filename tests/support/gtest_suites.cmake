# One ctest test per googletest suite: the suite's cases run in one process.
#
# A test process costs its start-up (with the sanitizers, a tenth of a second
# or more: the shadow memory, the allocator, the dynamic loader) and, for the
# GL programs, a window and a context on the X server. Paid once per case it
# was most of the time of the small tests. A suite's cases share a fixture and
# a subject, so they share a process; googletest still names every case that
# fails in the output ctest shows. Cases that need a process of their own (a
# frame drawn first thing after loading) stay with gtest_discover_tests.
#
#   add_gtest_suites(TARGET [WORKING_DIRECTORY dir] [ENVIRONMENT var=value...]
#                    [LABELS label...] [COST n])
#
# The suites are listed when ctest starts (the program may not exist when
# cmake runs); a listing that fails stops ctest with the program's own words.
function(add_gtest_suites target)
  cmake_parse_arguments(arg "" "WORKING_DIRECTORY;COST" "ENVIRONMENT;LABELS" ${ARGN})
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT "\
set(suite_program [==[$<TARGET_FILE:${target}>]==])
set(suite_directory [==[${arg_WORKING_DIRECTORY}]==])
set(suite_environment [==[${arg_ENVIRONMENT}]==])
set(suite_labels [==[${arg_LABELS}]==])
set(suite_cost [==[${arg_COST}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/gtest_suites_list.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
