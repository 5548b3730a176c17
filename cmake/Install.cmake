# Installs the three programs as desktop applications: each in bin/ under its own file name (the
# application title comes from it) with a desktop entry, icons for the hicolor theme, AppStream
# metainfo and a manual page; and the licence and changelog where Debian looks for them.
include(GNUInstallDirs)

set(data ${PROJECT_SOURCE_DIR}/data)
# The desktop entries and metainfo as installed, the metainfo with the project's names filled in.
set(COUNTED_SHARE_DIR ${PROJECT_BINARY_DIR}/share)
set(icon_sizes 16 22 24 32 48 64 128 256)

install(TARGETS ${COUNTED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian wants manual pages and changelogs compressed with gzip -9n (no name or time stamp, so
# the package is reproducible).
find_program(GZIP gzip REQUIRED)
set(compressed_dir ${PROJECT_BINARY_DIR}/compressed)
function(counted_gzip input output)
  add_custom_command(
    OUTPUT ${compressed_dir}/${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed_dir}
    COMMAND ${GZIP} -9nc ${input} > ${compressed_dir}/${output}
    DEPENDS ${input}
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY counted_compressed ${compressed_dir}/${output})
endfunction()

foreach(program IN LISTS COUNTED_PROGRAMS)
  set(id ${COUNTED_APP_ID}.${program})
  set(entry ${COUNTED_SHARE_DIR}/applications/${id}.desktop)
  set(metainfo ${COUNTED_SHARE_DIR}/metainfo/${id}.metainfo.xml)
  configure_file(${data}/applications/${id}.desktop ${entry} COPYONLY)
  configure_file(${data}/metainfo/${id}.metainfo.xml.in ${metainfo} @ONLY)
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${data}/icons/${id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS icon_sizes)
    install(FILES ${data}/icons/${size}x${size}/${id}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  counted_gzip(${data}/man/${program}.1 ${program}.1.gz)
  install(FILES ${compressed_dir}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${COUNTED_PACKAGE_NAME})
counted_gzip(${data}/debian/changelog changelog.gz)
install(FILES ${compressed_dir}/changelog.gz ${data}/debian/copyright DESTINATION ${doc_dir})

get_property(compressed GLOBAL PROPERTY counted_compressed)
add_custom_target(counted_compressed_docs ALL DEPENDS ${compressed})
