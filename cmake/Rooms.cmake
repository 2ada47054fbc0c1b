# Packs each room into a folder of bundles under build/rooms, and writes the content server's tree from
# those folders. Included by Assets.cmake.

set(room_sources ${QUINTREL_ASSET_SOURCES}/rooms)
set(staged ${CMAKE_BINARY_DIR}/rooms)

file(GLOB effect_sprites CONFIGURE_DEPENDS ${room_sources}/_effects/*.svg)
file(GLOB room_texts CONFIGURE_DEPENDS ${room_sources}/_texts/*/*.csv)
set(bundle_folders ${staged}/_shared)
set(bundle_stamps ${staged}/_shared/RoomThemeData.txt ${staged}/_shared/LocalizationArea.txt)
quintrel_pack_step(quintrel_pack_data room-shared ${staged}/_shared/RoomThemeData.txt
    ${room_sources}/RoomThemeData.csv ${effect_sprites})
quintrel_pack_step(quintrel_pack_data texts ${staged}/_shared/LocalizationArea.txt ${room_texts})

file(GLOB rooms CONFIGURE_DEPENDS RELATIVE ${room_sources} ${room_sources}/*/room.json)
foreach(file ${rooms})
    cmake_path(GET file PARENT_PATH name)
    quintrel_pack_step(quintrel_pack_data room ${staged}/${name}/${name}_lock.txt ${room_sources}/${file})
    list(APPEND bundle_folders ${staged}/${name})
    list(APPEND bundle_stamps ${staged}/${name}/${name}_lock.txt)
endforeach()

set(content_version ${QUINTREL_CONTENT_TREE}/Android/RES_Release/Version/VersionData.txt)
add_custom_command(OUTPUT ${content_version}
    COMMAND quintrel_pack_data content --output ${QUINTREL_CONTENT_TREE} ${bundle_folders}
    DEPENDS quintrel_pack_data ${bundle_stamps} COMMENT "Writing the content server's tree" VERBATIM)
set_property(GLOBAL APPEND PROPERTY QUINTREL_PACKED ${content_version})
