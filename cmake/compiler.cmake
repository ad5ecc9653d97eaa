# The language level, warnings and sanitizers of every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC before 13 miscompiles coroutines. Use clang 19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror -Wno-missing-field-initializers
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# The std::stable_sort of this standard library calls a function that it has deprecated itself.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(LINKER:--as-needed)

option(STRUMWELL_SANITIZE "Build with ASan and UBSan" OFF)
if(STRUMWELL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitizer_support OBJECT cmake/sanitizer_support.cpp)
  link_libraries($<TARGET_OBJECTS:sanitizer_support>)
endif()

option(STRUMWELL_THREADS "Build with ThreadSanitizer" OFF)
if(STRUMWELL_THREADS)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# For a tool that only makes content, whose threads are a system library's, which the sanitizer cannot see into.
function(without_thread_sanitizer target)
  if(STRUMWELL_THREADS)
    target_compile_options(${target} PRIVATE -fno-sanitize=thread)
    target_link_options(${target} PRIVATE -fno-sanitize=thread)
  endif()
endfunction()

# clang-tidy reads each file as it compiles, so that a build checks again only what it compiles again. The copy of its
# settings is named by their hash: a change of them changes every command, and so checks every file again.
option(STRUMWELL_TIDY "Run clang-tidy on every file that compiles" OFF)
if(STRUMWELL_TIDY)
  file(SHA256 ${PROJECT_SOURCE_DIR}/.clang-tidy tidy_hash)
  string(SUBSTRING ${tidy_hash} 0 12 tidy_hash)
  set(tidy_settings ${PROJECT_BINARY_DIR}/clang-tidy-${tidy_hash}.yaml)
  configure_file(${PROJECT_SOURCE_DIR}/.clang-tidy ${tidy_settings} COPYONLY)
  set(CMAKE_CXX_CLANG_TIDY clang-tidy-19 --config-file=${tidy_settings})
endif()

option(STRUMWELL_FUZZ "Build for libFuzzer" OFF)
if(STRUMWELL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
