# Read by cpack itself (CPACK_PROJECT_CONFIG_FILE) before each package is made. strip stamps a
# program's header with the time it runs unless SOURCE_DATE_EPOCH is set: with it, the programs
# in the .zip and in the installer are the same bytes, and so is every package made from the same
# commit.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_COUNTED_SOURCE_DATE_EPOCH})
endif()
