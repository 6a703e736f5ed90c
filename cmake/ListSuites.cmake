# Run after a test binary is built: lists its suites and writes one ctest entry per suite ("Suite.all"), so a
# suite's tests share one process (the fixtures reset the singletons between tests).
# Inputs: BINARY (the test program), OUTPUT (the ctest file to write), TIMEOUT (seconds per entry), SPLIT (the
# suites whose tests are long enough to run one process each, so they spread over the jobs).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${BINARY}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${status}): ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(body "")
set(suite "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with a dot; a typed or parameterised suite adds a comment.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite IN_LIST SPLIT)
      string(APPEND body "add_test([=[${suite}.all]=] [=[${BINARY}]=] [=[--gtest_filter=${suite}.*]=])\n")
      string(APPEND body "set_tests_properties([=[${suite}.all]=] PROPERTIES TIMEOUT ${TIMEOUT})\n")
    endif()
  elseif(suite IN_LIST SPLIT AND line MATCHES "^  ([A-Za-z0-9_/]+)")
    set(name "${suite}.${CMAKE_MATCH_1}")
    string(APPEND body "add_test([=[${name}]=] [=[${BINARY}]=] [=[--gtest_filter=${name}]=])\n")
    string(APPEND body "set_tests_properties([=[${name}]=] PROPERTIES TIMEOUT ${TIMEOUT})\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}.tmp" "${body}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
