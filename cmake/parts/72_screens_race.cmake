# The screens around a quick race: set-up, results with the fast-forward of a race left early,
# and the pause; their tests.
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/TarvoNames.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/QRaceCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/QResCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/PauseCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/CarPaint.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ResultsRows.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/QRaceCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/QResCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/PauseCC.cpp
)

# A quick race walked on the real game window.
tarvo_test(game_quick_race_walk_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameQuickRaceWalkTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_quick_race_walk_tests)
  add_dependencies(game_quick_race_walk_tests gamedata)
endif()

tarvo_test(quick_race_screens_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Control/QuickRaceScreensTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET quick_race_screens_tests)
  add_dependencies(quick_race_screens_tests gamedata)
endif()
