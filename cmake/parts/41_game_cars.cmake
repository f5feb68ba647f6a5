# Race game: the cars (physics, laps and positions, collisions, ghosts), the player's controls
# and the computer drivers. An object library so that their tests need only the foundation;
# the two key-state readers go straight into the game library.
add_library(tarvo_game_cars OBJECT
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Car.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/CarLaps.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/CarCollide.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/CarGhost.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Geometry.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Controls.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Drive.cpp
)
target_include_directories(tarvo_game_cars PUBLIC ${CMAKE_SOURCE_DIR})
target_sources(tarvo_game PRIVATE
  $<TARGET_OBJECTS:tarvo_game_cars>
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/CarKeys.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/ControlsEscape.cpp
)

# A race without a window, for the headless race program and the tests.
add_library(tarvo_race_headless STATIC ${CMAKE_SOURCE_DIR}/tools/race/HeadlessRace.cpp)
target_include_directories(tarvo_race_headless PUBLIC ${CMAKE_SOURCE_DIR})
target_sources(tarvo_race_headless PRIVATE $<TARGET_OBJECTS:tarvo_game_cars>)
# The track analysis and the levels, whichever object libraries the track fragment makes.
foreach(part tarvo_game_track tarvo_game_levels)
  if(TARGET ${part})
    target_sources(tarvo_race_headless PRIVATE $<TARGET_OBJECTS:${part}>)
  endif()
endforeach()
target_link_libraries(tarvo_race_headless PUBLIC eng_foundation)

add_executable(tarvo_race ${CMAKE_SOURCE_DIR}/tools/race/tarvo_race.cpp)
target_link_libraries(tarvo_race PRIVATE tarvo_race_headless)
if(TARGET gamedata)
  add_dependencies(tarvo_race gamedata)
endif()

tarvo_test(game_cars_tests
  SOURCES tests/ALL/Source/Main/GeometryTest.cpp
          tests/ALL/Source/Main/CarPhysicsTest.cpp
          tests/ALL/Source/Main/CarLapsTest.cpp
          tests/ALL/Source/Main/CarCollideTest.cpp
          tests/ALL/Source/Main/CarGhostTest.cpp
          tests/ALL/Source/Main/ControlsTest.cpp
          tests/ALL/Source/Main/DriveTest.cpp
  LIBS tarvo_race_headless
  LABELS cars)

# Whole races on the generated tracks.
tarvo_test(game_cars_race_tests SOURCES tests/ALL/Source/Main/RaceTest.cpp LIBS tarvo_race_headless LABELS cars)
if(TARGET game_cars_race_tests)
  target_compile_definitions(game_cars_race_tests PRIVATE TARVO_BUILD_RESOURCES_DIR="${TARVO_RESOURCES_DIR}")
  if(TARGET gamedata)
    add_dependencies(game_cars_race_tests gamedata)
  endif()
endif()

# A race tick allocates nothing (its own program: it replaces the global operator new).
tarvo_test(game_cars_alloc_tests SOURCES tests/ALL/Source/Main/CarTickAllocTest.cpp LIBS tarvo_race_headless LABELS cars)
if(TARGET game_cars_alloc_tests)
  target_compile_definitions(game_cars_alloc_tests PRIVATE TARVO_BUILD_RESOURCES_DIR="${TARVO_RESOURCES_DIR}")
  if(TARGET gamedata)
    add_dependencies(game_cars_alloc_tests gamedata)
  endif()
endif()

# The headless race program itself, started as a player would start it.
tarvo_test(game_race_program_tests SOURCES tests/tools/TarvoRaceTest.cpp LABELS cars)
if(TARGET game_race_program_tests)
  target_compile_definitions(game_race_program_tests PRIVATE TARVO_RACE_PROGRAM="$<TARGET_FILE:tarvo_race>")
  add_dependencies(game_race_program_tests tarvo_race)
endif()
