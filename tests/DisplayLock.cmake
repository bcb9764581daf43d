# Read by ctest after the tests found in the test program: the window's tests take the one display
# in turn, so that no other test's window sends events to the window under test.
foreach(test IN LISTS guide_tests_TESTS)
  if(test MATCHES "^DesktopWindow")
    set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK display)
  endif()
endforeach()
