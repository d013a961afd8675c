# Helpers that turn folders into targets.

# collect_sources(<variable> <folder>...): every .cpp file below the folders, but for their main.cpp.
function(collect_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<target> <folder>...): a library made of whole folders, whose headers are included as "<folder>/x.h".
# A layer's include path holds links to its own folders only, so including from a layer that it does not link fails.
function(add_layer target)
    collect_sources(sources ${ARGN})
    add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    set(include_root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${include_root})
    foreach(folder ${ARGN})
        file(REAL_PATH ${folder} path)
        cmake_path(GET path FILENAME name)
        file(CREATE_LINK ${path} ${include_root}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${include_root})
endfunction()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
