# The game's data files (tracks and the other assets), made from the repository's sources by the
# Python generator in tools/gamedata into the resources folder beside the executables.
# Debian's own interpreter: it has PIL and numpy from the system packages.
find_program(TARVO_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

set(TARVO_GAMEDATA_DIR ${CMAKE_SOURCE_DIR}/tools/gamedata)
set(TARVO_GAMEDATA_PREVIEW_DIR ${CMAKE_BINARY_DIR}/gamedata-preview)
set(TARVO_GAMEDATA_STAMP ${CMAKE_BINARY_DIR}/gamedata.stamp)

# Every file of the generator is an input, but not the manifest, the notes or Python caches.
file(GLOB_RECURSE TARVO_GAMEDATA_SOURCES CONFIGURE_DEPENDS ${TARVO_GAMEDATA_DIR}/*)
list(FILTER TARVO_GAMEDATA_SOURCES EXCLUDE REGEX "(__pycache__|\\.pyc$|manifest\\.sha256$|README\\.md$)")

add_custom_command(
  OUTPUT ${TARVO_GAMEDATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
          ${TARVO_SYSTEM_PYTHON3} ${TARVO_GAMEDATA_DIR}/make_gamedata.py
          --out ${TARVO_RESOURCES_DIR} --preview ${TARVO_GAMEDATA_PREVIEW_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${TARVO_GAMEDATA_STAMP}
  DEPENDS ${TARVO_GAMEDATA_SOURCES}
  COMMENT "Making the game data into ${TARVO_RESOURCES_DIR}"
  VERBATIM)
add_custom_target(gamedata ALL DEPENDS ${TARVO_GAMEDATA_STAMP})

if(TARVO_TESTS)
  # Everything the generator makes must hash to the committed manifest.
  add_test(NAME gamedata_manifest
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
            ${TARVO_SYSTEM_PYTHON3} ${TARVO_GAMEDATA_DIR}/make_gamedata.py
            --out ${CMAKE_BINARY_DIR}/gamedata-check
            --check-manifest ${TARVO_GAMEDATA_DIR}/manifest.sha256)
  # The six tracks in the resources folder keep the rules the game's analysis relies on, and
  # each has its preview for a person to look at.
  add_test(NAME gamedata_tracks
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
            ${TARVO_SYSTEM_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/tools/test_tracks.py)
  set_tests_properties(gamedata_tracks PROPERTIES
    ENVIRONMENT "TARVO_SOURCE_DIR=${CMAKE_SOURCE_DIR};TARVO_RESOURCES_DIR=${TARVO_RESOURCES_DIR};TARVO_PREVIEW_DIR=${TARVO_GAMEDATA_PREVIEW_DIR}")
  # The driver: hashing, the manifest check, unchanged files left alone.
  add_test(NAME gamedata_driver
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
            ${TARVO_SYSTEM_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/tools/test_gamedata_driver.py)
endif()
