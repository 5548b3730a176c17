# Tests of the cross-built Windows programs, run under Wine through the toolchain's
# CMAKE_CROSSCOMPILING_EMULATOR (cmake/wine-run).

# GoogleTest built with the cross compiler from the sources Debian ships (package googletest).
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# It names its targets GTest::gtest and GTest::gtest_main, as find_package(GTest) does.
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Listing a program's tests starts it under Wine: done when ctest runs rather than in every build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The Wine prefix is made while the rest builds, so that its few seconds do not count against
# the first listing's time limit.
add_custom_command(OUTPUT wine-prefix.stamp
                   COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --prepare
                   COMMAND ${CMAKE_COMMAND} -E touch wine-prefix.stamp
                   DEPENDS ${PROJECT_SOURCE_DIR}/cmake/wine-run
                   COMMENT "Making the Wine prefix"
                   VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS wine-prefix.stamp)
