find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
target_link_libraries(host PUBLIC glm::glm PRIVATE nlohmann_json::nlohmann_json)
