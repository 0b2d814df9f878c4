include(${CMAKE_CURRENT_LIST_DIR}/../header_only_libraries.cmake)
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${HELVARIN_HEADER_ONLY_ROOT})
endif()
