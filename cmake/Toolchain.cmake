# How everything is compiled: language level, warnings, build types, the compiler cache, and the
# functions that the other build files declare their targets with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
# The undefined-behaviour set leaves out a float cast to an integer that cannot hold it, which is as undefined
# as any, so it is asked for by name.
set(CMAKE_CXX_FLAGS_SANITIZE
    "-Og -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all \
-D_GLIBCXX_ASSERTIONS")
# The same for clang, with every branch counted for libFuzzer; the fuzz targets link it in. Clang 14 cannot
# compile a coroutine with both the branch counters and its check of calls through function pointers.
set(CMAKE_CXX_FLAGS_FUZZ "-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow,fuzzer-no-link \
-fno-sanitize=function -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")

# Designated initialisers leave fields at their defaults on purpose, and GCC 12 reports overlapping
# copies inside std::string that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
    # The settings let checkouts in different folders share results, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# The vector, JSON and formatting types that every layer may use.
add_library(quintrel_vocabulary INTERFACE)
target_link_libraries(quintrel_vocabulary INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# Precompiles the slow third-party headers, and any others named after the target.
function(quintrel_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp> ${ARGN})
endfunction()

# Sets `result` to every source file below the given folders.
function(quintrel_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Lets a target include the given folders of src/ and no others, so that an include which points
# the wrong way fails to build.
function(quintrel_may_include target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${ARGN})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
