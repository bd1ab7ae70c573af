set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)

# Prices are single-precision results that must be the same on every processor.
add_compile_options(-ffp-contract=off)

# Vectors start at zero and rotations at the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlapping copies inside std::string's own concatenation.
  add_compile_options(-Wno-restrict)
endif()

if(ORVALLO_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(ORVALLO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
