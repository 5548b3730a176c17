# Installs the three programs as a Windows installer lays them out: each .exe at the top of the
# installation folder, where the Start-menu entries point, and the licence as a .txt file, so that
# opening it needs no choice of program.
install(TARGETS ${COUNTED_PROGRAMS} RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
