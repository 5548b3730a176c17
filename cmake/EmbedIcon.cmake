# counted_embed_icon(<target> NAME <Name> ICON <icon id> SIZES <size>...)
#
# Compiles the icon's PNG files from data/icons/<size>x<size>/<icon id>.png into <target>, so
# that the window library can give the window its icon without reading a file at run time. For
# each size S the generated source defines, and the generated header <Name>Icon.h declares:
#
#   extern const unsigned char k<Name>IconPng<S>[];     the PNG file's bytes
#   extern const std::size_t k<Name>IconPng<S>Size;     their count
function(counted_embed_icon target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;ICON" "SIZES")
  if(NOT arg_NAME OR NOT arg_ICON OR NOT arg_SIZES)
    message(FATAL_ERROR "counted_embed_icon(${target}): NAME, ICON and SIZES are required")
  endif()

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
  set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedIconSource.cmake)
  string(REPLACE ";" "," sizes "${arg_SIZES}")
  add_custom_command(
    OUTPUT ${source} ${header}
    COMMAND ${CMAKE_COMMAND} -DNAME=${arg_NAME} -DICON=${arg_ICON} -DSIZES=${sizes}
            -DICON_DIR=${PROJECT_SOURCE_DIR}/data/icons -DOUTPUT_DIR=${dir} -P ${script}
    DEPENDS ${pngs} ${script}
    COMMENT "Embedding the ${arg_NAME} icon"
    VERBATIM)
  target_sources(${target} PRIVATE ${source} ${header})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
