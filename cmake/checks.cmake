# The static checks of ./run check, and `format`, which mends what check-format finds. check-headers is in folders.cmake,
# and clang-tidy runs as each file compiles (compiler.cmake).

set(sources find src tools tests bench -name *.h -o -name *.cpp)
add_custom_target(format COMMAND ${sources} | xargs clang-format-19 -i WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
add_custom_target(check-format COMMAND ${sources} | xargs clang-format-19 --dry-run --Werror
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
