# Keeps a program's debug information in a file of its own beside it, PROGRAM.debug (on Windows
# PROGRAM.exe.debug), as Debian does: the program itself is what users run and copy, without
# megabytes of it and the build folder's paths; gdb finds the file by the program's debug link.
# The sanitizers' builds keep theirs inside, for their reports; a build without any has none to
# keep.
if(NOT COUNTED_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
  set(COUNTED_SEPARATE_DEBUG_INFO ON)
  if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "objcopy is needed to keep the programs' debug information beside them")
  endif()
else()
  set(COUNTED_SEPARATE_DEBUG_INFO OFF)
endif()

function(counted_separate_debug_info target)
  if(NOT COUNTED_SEPARATE_DEBUG_INFO)
    return()
  endif()
  set(program $<TARGET_FILE:${target}>)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${program}.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-unneeded --add-gnu-debuglink=${program}.debug ${program}
    VERBATIM)
endfunction()

# The file that holds TARGET's symbols, for tools that read them (nm): its debug file when the
# program is stripped.
function(counted_symbol_file target variable)
  if(COUNTED_SEPARATE_DEBUG_INFO)
    set(${variable} $<TARGET_FILE:${target}>.debug PARENT_SCOPE)
  else()
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()
