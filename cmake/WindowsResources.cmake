# counted_windows_resources(<target> DESCRIPTION <window caption>)
#
# On Windows, compiles a resource script generated from cmake/windows/Program.rc.in into the
# program <target>: its icon data/icons/windows/<target>.ico as icon COUNTED_PROGRAM_ICON
# (platform/winapi/ProgramResources.h), a manifest from cmake/windows/Program.manifest.in, and
# version information: the project's version, vendor and product name, DESCRIPTION as the file
# description and <target>.exe as the original file name. Elsewhere it does nothing.
#
# Each call also appends "<target>;<DESCRIPTION>" to the global property
# COUNTED_PROGRAM_DESCRIPTIONS, the pairs the installer's Start-menu entries are made from.
#
# counted_windows_manifest(<target> DESCRIPTION <text>)
#
# On Windows, compiles only that manifest into <target>: for a test program whose windows the
# system must treat as it treats the programs' (Wine, as Windows, scales the windows of a program
# that does not declare itself aware of densities). Elsewhere it does nothing.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE COUNTED_PACKAGE_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)

function(counted_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
  if(NOT arg_DESCRIPTION)
    message(FATAL_ERROR "counted_windows_resources(${target}): DESCRIPTION is required")
  endif()
  set_property(GLOBAL APPEND PROPERTY COUNTED_PROGRAM_DESCRIPTIONS ${target} ${arg_DESCRIPTION})
  if(NOT WIN32)
    return()
  endif()

  set(COUNTED_RC_TARGET ${target})
  set(COUNTED_RC_DESCRIPTION ${arg_DESCRIPTION})
  set(COUNTED_RC_ICON ${PROJECT_SOURCE_DIR}/data/icons/windows/${target}.ico)
  if(NOT EXISTS ${COUNTED_RC_ICON})
    message(FATAL_ERROR
            "counted_windows_resources(${target}): ${COUNTED_RC_ICON} is missing (scripts/render-icons)")
  endif()
  counted_configure_manifest(${target})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/Program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  # windres does not list what the script reads, so the build is told.
  set_property(SOURCE ${dir}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${COUNTED_RC_ICON}
               ${COUNTED_RC_MANIFEST} ${PROJECT_SOURCE_DIR}/platform/winapi/ProgramResources.h)
endfunction()

function(counted_windows_manifest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
  if(NOT arg_DESCRIPTION)
    message(FATAL_ERROR "counted_windows_manifest(${target}): DESCRIPTION is required")
  endif()
  if(NOT WIN32)
    return()
  endif()
  set(COUNTED_RC_TARGET ${target})
  set(COUNTED_RC_DESCRIPTION ${arg_DESCRIPTION})
  counted_configure_manifest(${target})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/Manifest.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  set_property(SOURCE ${dir}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${COUNTED_RC_MANIFEST})
endfunction()

# Writes <target>'s manifest; sets, in the caller, `dir` (where the generated files go),
# COUNTED_RC_MANIFEST and the version numbers.
macro(counted_configure_manifest target)
  # Four numbers, as both the binary version fields and the manifest's identity want them.
  set(version ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH})
  list(APPEND version 0)
  list(JOIN version "," COUNTED_RC_VERSION_COMMAS)
  list(JOIN version "." COUNTED_RC_VERSION_DOTS)
  # An assembly name allows letters, digits and dots only.
  string(REGEX REPLACE "[^A-Za-z0-9.]" "" COUNTED_RC_ASSEMBLY CountedDesktop.${target})

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/windows_resources)
  set(COUNTED_RC_MANIFEST ${dir}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/Program.manifest.in ${COUNTED_RC_MANIFEST} @ONLY)
endmacro()
