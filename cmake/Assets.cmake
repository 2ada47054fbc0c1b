# Packs assets/ into the build folder: one incremental step for each packed resource, all under the
# target quintrel_assets. Sources are found by their place, so new art needs no edit here.

set(QUINTREL_ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(QUINTREL_PACKED_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(QUINTREL_CONTENT_TREE ${CMAKE_BINARY_DIR}/content/Quintrel)

# quintrel_pack_step(PROGRAM COMMAND OUTPUT SOURCE...). The sources are part of the command line, so
# removing one repacks too.
function(quintrel_pack_step program command output)
    file(RELATIVE_PATH name ${CMAKE_BINARY_DIR} ${output})
    set(depfile ${CMAKE_BINARY_DIR}/depfiles/${name}.d)
    add_custom_command(OUTPUT ${output}
        COMMAND ${program} ${command} --output ${output} --depfile ${depfile} ${ARGN}
        DEPENDS ${program} ${ARGN} DEPFILE ${depfile} COMMENT "Packing ${name}" VERBATIM)
    set_property(GLOBAL APPEND PROPERTY QUINTREL_PACKED ${output})
endfunction()

# Files and folders whose names start with "_" are only ever included by others.
file(GLOB_RECURSE art CONFIGURE_DEPENDS RELATIVE ${QUINTREL_ASSET_SOURCES}/art ${QUINTREL_ASSET_SOURCES}/art/*.svg)
list(FILTER art EXCLUDE REGEX "(^|/)_")
set(atlases)
foreach(file ${art})
    if(file MATCHES "^Atlas/([^/]+)/")
        list(APPEND atlases ${CMAKE_MATCH_1})
        list(APPEND sprites_of_${CMAKE_MATCH_1} ${QUINTREL_ASSET_SOURCES}/art/${file})
    else()
        cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE name)
        quintrel_pack_step(quintrel_pack picture ${QUINTREL_PACKED_ASSETS}/${name} ${QUINTREL_ASSET_SOURCES}/art/${file})
    endif()
endforeach()
list(REMOVE_DUPLICATES atlases)
foreach(name ${atlases})
    quintrel_pack_step(quintrel_pack atlas ${QUINTREL_PACKED_ASSETS}/Atlas/${name} ${sprites_of_${name}})
endforeach()

file(GLOB recipes CONFIGURE_DEPENDS ${QUINTREL_ASSET_SOURCES}/sounds/*.json)
foreach(file ${recipes})
    cmake_path(GET file STEM name)
    quintrel_pack_step(quintrel_pack sound ${QUINTREL_PACKED_ASSETS}/Sounds/${name} ${file})
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Data.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Rooms.cmake)

# Every step is declared above this line.
get_property(packed GLOBAL PROPERTY QUINTREL_PACKED)
add_custom_target(quintrel_assets ALL DEPENDS ${packed})

# A resource whose source has gone must not linger and hide that something still asks for it.
foreach(output ${QUINTREL_PACKED_BEFORE})
    if(NOT output IN_LIST packed)
        file(GLOB pages ${output}.*.png)
        file(REMOVE ${output} ${pages})
    endif()
endforeach()
set(QUINTREL_PACKED_BEFORE ${packed} CACHE INTERNAL "What the last configuration packed")
