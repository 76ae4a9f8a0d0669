# Runs before project(): picks clang-19 unless the caller named a compiler.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(KELMO_CLANG clang++-19)
    if(KELMO_CLANG)
        set(CMAKE_CXX_COMPILER "${KELMO_CLANG}")
    endif()
endif()
