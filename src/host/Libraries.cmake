find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(host PUBLIC glm::glm PRIVATE nlohmann_json::nlohmann_json)

find_package(PkgConfig REQUIRED)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET GLOBAL stb)
target_link_libraries(host PRIVATE PkgConfig::stb)
