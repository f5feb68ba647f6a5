# The time-trial screen: its layout, its controller (the run, the local best times and the world
# half over the world-times glue) and its tests.
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/TTrialCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/TTrialCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/TTrialCCTimes.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/TTrialCCWorld.cpp
)

# The screen in the running game (a real window under Xvfb).
tarvo_test(ttrial_cc_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Control/TTrialCCTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET ttrial_cc_tests)
  add_dependencies(ttrial_cc_tests gamedata)
endif()

# The driving test and a time trial walked on the real game window.
tarvo_test(game_ttrial_walk_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameTimeTrialWalkTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_ttrial_walk_tests)
  add_dependencies(game_ttrial_walk_tests gamedata)
endif()
