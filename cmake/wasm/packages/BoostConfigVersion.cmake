include(${CMAKE_CURRENT_LIST_DIR}/../header_only_libraries.cmake)
set(PACKAGE_VERSION ${HELVARIN_BOOST_VERSION})
include(${CMAKE_CURRENT_LIST_DIR}/version_check.cmake)
