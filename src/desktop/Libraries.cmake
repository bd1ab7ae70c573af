find_package(CLI11 REQUIRED)
pkg_check_modules(devices REQUIRED IMPORTED_TARGET sdl2 glesv2 openal)
target_link_libraries(desktop PRIVATE CLI11::CLI11 PkgConfig::devices PkgConfig::stb)
