# Race game: the track table, track analysis (walls, racing line, speed fields), opponents and
# difficulty levels, and the championship record. Built as object libraries so that their
# tests need only the engine foundation.
add_library(tarvo_game_track OBJECT
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/TrackInfo.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Traverse/Calcs.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Traverse/Traverse.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Traverse/TraverseFlag.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Traverse/TraverseWalls.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Traverse/TraverseLine.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Traverse/TraverseSpeed.cpp
)
add_library(tarvo_game_levels OBJECT
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Levels.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/ChampClass.cpp
)
target_include_directories(tarvo_game_track PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(tarvo_game_levels PUBLIC ${CMAKE_SOURCE_DIR})
target_sources(tarvo_game PRIVATE $<TARGET_OBJECTS:tarvo_game_track> $<TARGET_OBJECTS:tarvo_game_levels>)

tarvo_test(game_track_tests
  SOURCES tests/ALL/Source/Main/TrackInfoTest.cpp
          tests/ALL/Source/Traverse/CalcsTest.cpp
          tests/ALL/Source/Traverse/TraverseGridTest.cpp
          tests/ALL/Source/Traverse/TraverseAnalysisTest.cpp
          tests/ALL/Source/Traverse/TraverseLineTest.cpp
          tests/ALL/Source/Traverse/TraverseSpeedTest.cpp
  LIBS tarvo_game_track eng_foundation)
tarvo_test(game_levels_tests
  SOURCES tests/ALL/Source/Main/LevelsTest.cpp
          tests/ALL/Source/Main/ChampClassTest.cpp
  LIBS tarvo_game_levels tarvo_game_track eng_foundation)

# The six generated tracks (made by the gamedata target into the resources folder).
tarvo_test(game_track_real_tests
  SOURCES tests/ALL/Source/Traverse/TraverseTracksTest.cpp
  LIBS tarvo_game_track eng_foundation)
if(TARGET game_track_real_tests AND TARGET gamedata)
  add_dependencies(game_track_real_tests gamedata)
endif()

# Benchmark of the analysis time per track (a program, not a test).
add_executable(traverse_bench ${CMAKE_SOURCE_DIR}/tools/traverse_bench/TraverseBench.cpp)
target_link_libraries(traverse_bench PRIVATE tarvo_game_track eng_foundation)
target_compile_definitions(traverse_bench PRIVATE TARVO_BENCH_RESOURCES_DIR="${TARVO_RESOURCES_DIR}")
