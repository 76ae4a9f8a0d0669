if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 destroys temporaries twice inside a co_await expression. Install clang-19.")
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "This clang cannot compile <ranges>. Install clang-19.")
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Debug or Sanitize" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
# libstdc++ 12 trips over its own deprecation in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
if(KELMO_WERROR)
    add_compile_options(-Werror)
endif()

if(KELMO_SANITIZERS)
    add_compile_options(-fsanitize=${KELMO_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${KELMO_SANITIZERS})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # A precompiled header that carries a time stamp would never be found in the compiler cache.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    find_program(KELMO_LLD ld.lld-19)
    if(KELMO_LLD)
        add_link_options(--ld-path=${KELMO_LLD})
    endif()
endif()

find_program(KELMO_CCACHE ccache)
if(KELMO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${KELMO_CCACHE}")
endif()
