# Builds the core and the command-line tools to WebAssembly with the system's emscripten.
# Nothing is searched for in the host's /usr/include: its CMake package configurations would
# put the whole folder on the include path, and its C library headers would shadow the
# emscripten sysroot's. The two header-only libraries the core uses come from folders that
# hold nothing else (see header_only_libraries.cmake); Eigen's package puts only its own
# folder, /usr/include/eigen3, on the path. Ceres is the one scripts/ceres-wasm.sh builds.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/packages CACHE PATH "" FORCE)
set(Boost_DIR ${CMAKE_CURRENT_LIST_DIR}/packages CACHE PATH "" FORCE)
set(Eigen3_DIR /usr/share/eigen3/cmake CACHE PATH "" FORCE)
set(Ceres_DIR ${CMAKE_CURRENT_LIST_DIR}/../../build/ceres-wasm/prefix/lib/cmake/Ceres CACHE PATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run_under_node.sh CACHE FILEPATH "" FORCE)

# Faults are C++ exceptions, which emscripten leaves off unless asked. Its printf writes a long
# double as a double unless asked too, which would round the boxes' 18 digits to 17.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fexceptions -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sPRINTF_LONG_DOUBLE=1")
