# counted_add_tests(TARGET [WINDOWS_DISPLAY]): registers the tests of a GoogleTest program.
# On Linux every case is a test of its own. For Windows the whole program is one test under
# Wine, as each Wine start costs about a second; WINDOWS_DISPLAY runs it with an X server and a
# Wine prefix of its own (wine-window-run), since Wine opens no window without a display.
function(counted_add_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS_DISPLAY" "" "")
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    if(arg_WINDOWS_DISPLAY)
      add_test(NAME ${target} COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-window-run ${CMAKE_BINARY_DIR}/wine
                                      $<TARGET_FILE:${target}>)
    else()
      add_test(NAME ${target} COMMAND ${target})
    endif()
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
