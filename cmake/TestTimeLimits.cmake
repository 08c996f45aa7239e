# Every test has a time limit of its own, well under the 25 minutes ctest
# gives a test that has none (and CI waits that long for each): a test that
# hangs fails within minutes, under its own name. The limits leave room for
# a loaded two-core machine and for the sanitizer builds, which run three
# to four times slower. The build's own test build/every_test_has_a_time_limit
# (tests/build/CheckTestTimeLimits.cmake) fails where a test has no limit or
# a longer one than ZZ_TEST_TIME_BOUND, so a test added without one is caught.

# No test's limit is longer than this (15 minutes).
set(ZZ_TEST_TIME_BOUND 900)
# The limit of a test program, and of the few that run longest (LibreOffice
# opening the workbooks, the signed update packages, the main window).
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  set(ZZ_TEST_TIME_LIMIT 600)
  set(ZZ_LONG_TEST_TIME_LIMIT 900)
else()
  set(ZZ_TEST_TIME_LIMIT 300)
  set(ZZ_LONG_TEST_TIME_LIMIT 600)
endif()

# Gives every test registered in the calling folder that has no TIMEOUT of
# its own the limit `seconds`.
function(zz_limit_test_times seconds)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${seconds})
    endif()
  endforeach()
endfunction()
