# The Windows packages of the three programs, in a build of the windows preset: a .zip to unpack
# anywhere and an NSIS installer (makensis from Debian's nsis) with a licence page, Start-menu
# entries named by the windows' captions, and an uninstaller. cpack --preset windows makes both
# in build/windows/packages.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ${COUNTED_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${COUNTED_PACKAGE_VENDOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "GUID generator and demonstrations of reference-counted interfaces")
set(CPACK_PACKAGE_FILE_NAME ${COUNTED_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${COUNTED_PRODUCT_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${COUNTED_PRODUCT_NAME})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The time of the last commit, or of this configure outside a git checkout.
execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE CPACK_COUNTED_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE git_status ERROR_QUIET)
if(NOT git_status EQUAL 0 OR NOT CPACK_COUNTED_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  string(TIMESTAMP CPACK_COUNTED_SOURCE_DATE_EPOCH "%s" UTC)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/windows/CPackOptions.cmake)
# The values reach the installer's script as they are written here, backslashes and all.
set(CPACK_VERBATIM_VARIABLES ON)

get_property(descriptions GLOBAL PROPERTY COUNTED_PROGRAM_DESCRIPTIONS)
set(CPACK_PACKAGE_EXECUTABLES ${descriptions})

set(CPACK_NSIS_PACKAGE_NAME ${COUNTED_PRODUCT_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${COUNTED_PRODUCT_NAME})
set(CPACK_NSIS_CONTACT ${COUNTED_PACKAGE_MAINTAINER})
# A 64-bit installer for 64-bit programs: it installs under the 64-bit Program Files and registers
# in the 64-bit registry view, and runs where no 32-bit subsystem is (wine64 alone).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# Beside the buttons, instead of the NSIS version. Not through CPACK_NSIS_BRANDING_TEXT: CPack
# writes it with /TRIMLEFT, which makensis refuses on Linux.
string(APPEND CPACK_NSIS_DEFINES "\nBrandingText \"${COUNTED_PRODUCT_NAME} ${PROJECT_VERSION}\"")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/windows/Tavrel.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/windows/Tavrel.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME Tavrel.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# Installing again over an older version removes it first, also in a silent install.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start-menu page keeps its folder under Software\<vendor>\<product>, and CPack's uninstaller
# takes away the product's key only: the vendor's goes too once no other product of ours is left.
set(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX \"${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"")

include(CPack)
