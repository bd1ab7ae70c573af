# Sets `result` to the C++ sources in a folder and below it.
function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets `target` and whatever links it include "<folder's name>/...", and nothing beside that folder.
function(expose_folder target folder)
  cmake_path(GET folder FILENAME name)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# add_layer(<name> [<layer it stands on>...]) builds src/<name>. A layer sees only its own headers
# and those of the layers below it, so an include that points the wrong way does not compile.
function(add_layer name)
  find_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
  add_library(${name} STATIC ${sources})
  expose_folder(${name} ${PROJECT_SOURCE_DIR}/src/${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_precompile_headers(${name} PRIVATE
    <algorithm> <chrono> <filesystem> <map> <optional> <unordered_map> <host/host.h>)
endfunction()
