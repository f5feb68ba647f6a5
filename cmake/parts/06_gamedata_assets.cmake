# Checks of the generated sprites, pictures, interface atlas, flags, icons, font, sounds, music
# and language files (made by the `gamedata` target of 05_gamedata.cmake).
if(TARVO_TESTS)
  add_test(NAME gamedata_assets
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
            ${TARVO_SYSTEM_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/tools/test_assets.py)
  set_tests_properties(gamedata_assets PROPERTIES
    ENVIRONMENT "TARVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};TARVO_RESOURCES_DIR=${TARVO_RESOURCES_DIR}")
endif()

# The same files through the engine's own readers (textures, TGA, JPEG, PNG, BMP, the font and
# the language texts), in a window with the OpenGL device.
tarvo_test(gamedata_load_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/GameDataLoadTest.cpp
  LIBS tarvo_gl_test_support LABELS gl data)
if(TARGET gamedata_load_tests)
  add_dependencies(gamedata_load_tests gamedata)
endif()

# The sounds and the song through the engine's sound layer and music player (OpenAL Soft's null
# output, no display needed).
tarvo_test(gamedata_sound_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/GameDataSoundTest.cpp
  LIBS eng_platform eng_foundation LABELS data)
if(TARGET gamedata_sound_tests)
  add_dependencies(gamedata_sound_tests gamedata)
endif()
