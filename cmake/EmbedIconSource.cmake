# Run by counted_embed_icon (EmbedIcon.cmake) as a build step: cmake -DNAME=... -DICON=...
# -DSIZES=16,32 -DICON_DIR=... -DOUTPUT_DIR=... -P EmbedIconSource.cmake
# Writes OUTPUT_DIR/<NAME>Icon.h and OUTPUT_DIR/<NAME>Icon.cpp.
string(REPLACE "," ";" sizes "${SIZES}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)

set(header "// Generated from data/icons by cmake/EmbedIconSource.cmake; do not edit.\n")
string(APPEND header "#pragma once\n\n#include <cstddef>\n\n")
set(source "// Generated from data/icons by cmake/EmbedIconSource.cmake; do not edit.\n")
string(APPEND source "#include \"${NAME}Icon.h\"\n\n#include \"ui/WindowIcon.h\"\n")
set(registration "")

foreach(size IN LISTS sizes)
  set(symbol k${NAME}IconPng${size})
  file(READ ${ICON_DIR}/${size}x${size}/${ICON}.png hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "${ICON_DIR}/${size}x${size}/${ICON}.png is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line keeps the generated file readable in a debugger (CMake's regular
  # expressions have no {16}).
  string(REGEX REPLACE "(${line})" "\\1\n  " bytes "${bytes}")
  string(APPEND header "extern const unsigned char ${symbol}[];\n")
  string(APPEND header "extern const std::size_t ${symbol}Size;\n")
  string(APPEND source "\nconst unsigned char ${symbol}[] = {\n  ${bytes}\n};\n")
  string(APPEND source "const std::size_t ${symbol}Size = sizeof(${symbol});\n")
  string(APPEND registration "    {${symbol}, sizeof(${symbol})},\n")
endforeach()
# The window library gives these images to the program's windows.
string(APPEND source "\nnamespace {\nconst ui::TRegisterWindowIcon windowIcon{{\n${registration}}};\n}  // namespace\n")

file(WRITE ${OUTPUT_DIR}/${NAME}Icon.h "${header}")
file(WRITE ${OUTPUT_DIR}/${NAME}Icon.cpp "${source}")
