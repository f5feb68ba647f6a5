# Race game: the program object and its start-up hooks, the game object, race set-up and race
# state, race drawing, sounds, music and race sprites; the game executable and their tests.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Program.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Game.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/GameSaveAlert.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/GameSaveLeftovers.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/GameRace.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/StateClass.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/CarRender.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Graphics.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Sound.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Music.cpp
)

# The game executable.
add_executable(tarvo ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Main.cpp)
target_link_libraries(tarvo PRIVATE tarvo_game)
set_target_properties(tarvo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVO_RUNTIME_DIR})
if(TARGET gamedata)
  add_dependencies(tarvo gamedata)
endif()

if(TARVO_TESTS)
  # The race in a real window, with real sound output (OpenAL Soft's null device).
  tarvo_test(game_race_window_tests
    SOURCES tests/ALL/Source/Main/GameRaceWindowTest.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(game_race_window_tests gamedata)
  endif()
endif()

if(TARVO_TESTS)
  # The game's start as main() runs it: a failed start and leaving from the settings window.
  tarvo_test(game_start_tests
    SOURCES tests/ALL/Source/Main/ProgramStartTest.cpp
    LIBS tarvo_game
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(game_start_tests gamedata)
  endif()
endif()

if(TARVO_TESTS)
  # Whole race frames read back and compared with what the game has always drawn.
  tarvo_test(race_frame_readback_tests
    SOURCES tests/ALL/Source/Main/RaceFrameReadBackTest.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(race_frame_readback_tests gamedata)
  endif()
  # Whole menu frames read back: drawn afresh and with the kept background, alike.
  tarvo_test(menu_frame_readback_tests
    SOURCES tests/ALL/Source/Main/MenuFrameReadBackTest.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(menu_frame_readback_tests gamedata)
  endif()
  # Still menu frames put back whole, as they were drawn.
  tarvo_test(menu_still_frame_tests
    SOURCES tests/ALL/Source/Main/MenuStillFrameTest.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(menu_still_frame_tests gamedata)
  endif()
endif()

# What racing costs on the real device, measured (never asserted):
# race_frame_bench [--menus] [--held-key] [frames] [width height] [fullscreen].
add_executable(race_frame_bench ${CMAKE_SOURCE_DIR}/tools/frame_bench/RaceFrameBench.cpp
  ${CMAKE_SOURCE_DIR}/tools/frame_bench/HeldKeyDriver.cpp)
target_link_libraries(race_frame_bench PRIVATE tarvo_game)
set_target_properties(race_frame_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVO_RUNTIME_DIR})
if(TARGET gamedata)
  add_dependencies(race_frame_bench gamedata)
endif()

# The menus against a race in one run, with a sound device open (measured, never asserted):
# menu_race_bench [--no-sound-device] [frames] [width height].
add_executable(menu_race_bench ${CMAKE_SOURCE_DIR}/tools/frame_bench/MenuRaceBench.cpp)
target_link_libraries(menu_race_bench PRIVATE tarvo_game)
set_target_properties(menu_race_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TARVO_RUNTIME_DIR})
if(TARGET gamedata)
  add_dependencies(menu_race_bench gamedata)
endif()
