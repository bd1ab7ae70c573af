find_package(CLI11 REQUIRED)
target_link_libraries(desktop PRIVATE CLI11::CLI11)
