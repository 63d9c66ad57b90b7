# Language level, warnings, sanitizers and whatever makes the build faster on this machine.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Recorded routes replay only if floating-point results are the same in every build.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # These misfire inside the standard library of g++ 12 once it is optimised.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)

set(SLINKWELL_SANITIZE "" CACHE STRING "Comma-separated sanitizers to build with")
if(SLINKWELL_SANITIZE)
    add_compile_options(-fsanitize=${SLINKWELL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SLINKWELL_SANITIZE})
endif()

option(SLINKWELL_FUZZ "Build the fuzz targets and only the layers they need" OFF)
if(SLINKWELL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang's libFuzzer")
    endif()
    # Every layer reports coverage; only the targets link the fuzzer's own main.
    add_compile_options(-fsanitize=fuzzer-no-link)
    # clang 14 cannot assemble coroutines that carry this check's type data.
    add_compile_options(-fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    else()
        # Or each new precompiled header would carry its build time, and no file that includes it would be found again.
        add_compile_options(-Xclang -fno-pch-timestamp)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
