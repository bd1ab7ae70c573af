find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(host PUBLIC glm::glm PRIVATE nlohmann_json::nlohmann_json)

find_path(BULLET_HEADERS btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(host SYSTEM PRIVATE ${BULLET_HEADERS} ${RECAST_HEADERS})
foreach(library BulletCollision LinearMath Recast Detour)
  find_library(${library}_LIBRARY ${library} REQUIRED)
  target_link_libraries(host PRIVATE ${${library}_LIBRARY})
endforeach()

find_package(PkgConfig REQUIRED)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET GLOBAL stb)
target_link_libraries(host PRIVATE PkgConfig::stb)

find_package(Freetype REQUIRED)
find_file(HOST_FONT_FILE Quicksand-Bold.ttf NO_CMAKE_FIND_ROOT_PATH
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF)
if(NOT HOST_FONT_FILE)
  message(FATAL_ERROR "Quicksand-Bold.ttf is missing: install fonts-quicksand, or set HOST_FONT_FILE")
endif()
target_link_libraries(host PRIVATE Freetype::Freetype)
target_compile_definitions(host PRIVATE HOST_FONT_FILE="${HOST_FONT_FILE}")
