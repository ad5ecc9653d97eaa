# The static checks of ./run check, and `format`, which mends what check-format finds. check-headers is in folders.cmake;
# clang-tidy reads the headers through the files that include them.

set(sources find src tools tests bench -name *.h -o -name *.cpp)
add_custom_target(format COMMAND ${sources} | xargs clang-format-19 -i WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
add_custom_target(check-format COMMAND ${sources} | xargs clang-format-19 --dry-run --Werror
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
add_custom_target(check-tidy
                  COMMAND run-clang-tidy-19 -quiet -p ${PROJECT_BINARY_DIR} -config-file ${PROJECT_SOURCE_DIR}/.clang-tidy
                          "^(?!.*/headers_alone/)"
                  USES_TERMINAL VERBATIM)
