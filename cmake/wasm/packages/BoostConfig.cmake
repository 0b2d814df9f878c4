include(${CMAKE_CURRENT_LIST_DIR}/../header_only_libraries.cmake)
if(NOT TARGET Boost::headers)
  add_library(Boost::headers INTERFACE IMPORTED)
  set_target_properties(Boost::headers PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${HELVARIN_HEADER_ONLY_ROOT})
  add_library(Boost::boost ALIAS Boost::headers)
endif()
set(Boost_VERSION ${HELVARIN_BOOST_VERSION})
