# Language level, warnings, sanitizers and the tools that keep rebuilds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(ASSET_FOLDER ${CMAKE_BINARY_DIR}/assets)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 raises these inside the standard library's own string and optional code when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(KESTRAVA_SANITIZERS "" CACHE STRING "Value for -fsanitize=")
if(KESTRAVA_SANITIZERS)
    add_compile_options(-fsanitize=${KESTRAVA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KESTRAVA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on the machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
