# Cross build for 64-bit Windows with mingw-w64, tests run through Wine.
# The -posix compilers: the win32 thread model has no std::mutex, which the runtime and
# GoogleTest need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(COUNTED_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${COUNTED_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COUNTED_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${COUNTED_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${COUNTED_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static executables import only the system's DLLs, so neither Wine nor a Windows machine needs
# the compiler's run-time DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Each build directory gets a Wine prefix of its own, made on first use.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine)
