# counted_embed_icon(<target> NAME <Name> ICON <icon id> SIZES <size>... [PIXELS <size>...])
#
# Compiles the icon's PNG files from data/icons/<size>x<size>/<icon id>.png into <target>, so
# that the window library can give the window its icon without reading a file at run time. The
# sizes in PIXELS, a part of SIZES, go in decoded, so that the window library decodes no image at
# start-up either; the others as the files' bytes. For each size S the generated source defines,
# and the generated header <Name>Icon.h declares:
#
#   extern const std::uint32_t k<Name>IconPixels<S>[S * S];   for a size in PIXELS: the pixels,
#                                                             rows top down, each 0xAARRGGBB
#                                                             with straight alpha
#   extern const unsigned char k<Name>IconPng<S>[];           for the other sizes: the PNG
#   extern const std::size_t k<Name>IconPng<S>Size;           file's bytes and their count
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(counted_embed_icon target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;ICON" "SIZES;PIXELS")
  if(NOT arg_NAME OR NOT arg_ICON OR NOT arg_SIZES)
    message(FATAL_ERROR "counted_embed_icon(${target}): NAME, ICON and SIZES are required")
  endif()
  foreach(size IN LISTS arg_PIXELS)
    if(NOT size IN_LIST arg_SIZES)
      message(FATAL_ERROR "counted_embed_icon(${target}): PIXELS size ${size} is not one of SIZES")
    endif()
  endforeach()

  set(pngs)
  foreach(size IN LISTS arg_SIZES)
    set(png ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/${arg_ICON}.png)
    if(NOT EXISTS ${png})
      message(FATAL_ERROR "counted_embed_icon(${target}): ${png} is missing (scripts/render-icons)")
    endif()
    list(APPEND pngs ${png})
  endforeach()

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/embedded_icon)
  set(source ${dir}/${arg_NAME}Icon.cpp)
  set(header ${dir}/${arg_NAME}Icon.h)
  set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedIconSource.py)
  string(REPLACE ";" "," sizes "${arg_SIZES}")
  string(REPLACE ";" "," pixels "${arg_PIXELS}")
  add_custom_command(
    OUTPUT ${source} ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${Python3_EXECUTABLE} ${script} ${arg_NAME} ${arg_ICON} ${PROJECT_SOURCE_DIR}/data/icons ${dir}
            "${sizes}" "${pixels}"
    DEPENDS ${pngs} ${script}
    COMMENT "Embedding the ${arg_NAME} icon"
    VERBATIM)
  target_sources(${target} PRIVATE ${source} ${header})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
