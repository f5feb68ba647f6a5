# The championship screens: save slots, new championship, standings with the licence awards and
# race results, with the slot file and the awards on their own; their tests.
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/ChampLayout.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/CLoadCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/CNewCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/CRaceCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/CResCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ChampSlotFile.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ChampAwards.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ChampAbandon.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/CLoadCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/CNewCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/CRaceCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/CResCC.cpp
)

# The slot file, the awards, the abandoned race's order and the results' rows, without a game.
tarvo_test(champ_records_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Control/ChampSlotFileTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Control/ChampAwardsTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Control/ChampAbandonTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Control/ResultsRowsTest.cpp
          ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ResultsRows.cpp
          ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ChampSlotFile.cpp
          ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ChampAwards.cpp
          ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ChampAbandon.cpp
  LIBS tarvo_game_levels tarvo_game_track eng_foundation)

# A championship walked on the game's real window.
tarvo_test(game_champ_window_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameChampWindowTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_champ_window_tests)
  add_dependencies(game_champ_window_tests gamedata)
endif()
