# GoogleTest for the WebAssembly build, compiled from Debian's sources (libgtest-dev) with the
# build's own toolchain: the host's libraries cannot be linked into WebAssembly.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
