# The packing steps of the game's data: tables, texts, levels and the league. Included by Assets.cmake.

file(GLOB tables CONFIGURE_DEPENDS ${QUINTREL_ASSET_SOURCES}/tables/*.csv)
foreach(file ${tables})
    cmake_path(GET file STEM name)
    quintrel_pack_step(quintrel_pack_data table ${QUINTREL_PACKED_ASSETS}/Data/${name} ${file})
endforeach()

file(GLOB level_sets CONFIGURE_DEPENDS ${QUINTREL_ASSET_SOURCES}/levels/*.txt)
quintrel_pack_step(quintrel_pack_data levels ${QUINTREL_PACKED_ASSETS}/Data/Level/LevelMap ${level_sets})

set(league ${QUINTREL_ASSET_SOURCES}/league)
quintrel_pack_step(quintrel_pack_data league ${QUINTREL_PACKED_ASSETS}/Data/Championship/LeagueData
    ${league}/LeagueData.csv ${league}/RankData.csv ${league}/LeagueNameData.csv)

file(GLOB texts CONFIGURE_DEPENDS ${QUINTREL_ASSET_SOURCES}/texts/*/*.csv)
quintrel_pack_step(quintrel_pack_data texts ${QUINTREL_PACKED_ASSETS}/Data/LocalizationData ${texts})

file(GLOB english CONFIGURE_DEPENDS ${QUINTREL_ASSET_SOURCES}/texts/en/*.csv)
set(text_ids ${QUINTREL_GENERATED}/Data/TextIds.h)
add_custom_command(OUTPUT ${text_ids} COMMAND quintrel_pack_data text-ids --output ${text_ids} ${english}
    DEPENDS quintrel_pack_data ${english} COMMENT "Naming the texts" VERBATIM)
add_custom_target(quintrel_text_ids DEPENDS ${text_ids})
