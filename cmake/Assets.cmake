file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS
     assets/* art/* tools/art/*.py tools/assets/*.py)
add_custom_command(
    OUTPUT assets.stamp
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/assets/build_assets.py" assets
            --cache "${POYORIN_ART_CACHE}"
    COMMAND "${CMAKE_COMMAND}" -E touch assets.stamp
    DEPENDS ${asset_sources}
    COMMENT "Baking the art and the tables")
add_custom_target(game_assets DEPENDS assets.stamp)
