# The screen machinery (indexed list, screen registry, screen manager) in the toolkit, and the
# game's screen set, layouts and controllers; their tests.
target_sources(mwin PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/MWin/EngIndexedList.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/EngScreens.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScreens.cpp
)

# The game object's side of the toolkit.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/GameMWin.cpp
)

target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/TarvoScreens.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/TarvoLayout.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/AboutCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/MainCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/AboutCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/MainCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/UsersCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/UsersLoadCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/UsersCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/UsersLoadCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/OptionsCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/OptionsCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/LicenseCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/LicenseCC.cpp
)

# The game object owns the screen set, and the screens call the game: CMake repeats the two
# static libraries on the link line.
target_link_libraries(tarvo_game PUBLIC tarvo_screens)
target_link_libraries(tarvo PRIVATE tarvo_screens)

tarvo_test(mwin_indexed_list_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/EngIndexedListTest.cpp LIBS mwin)
tarvo_test(mwin_screens_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinScreensTest.cpp ${CMAKE_SOURCE_DIR}/tests/support/TestMainHooks.cpp
  LIBS mwin)

# The game's menus in a real window, driven through the engine's input entry.
tarvo_test(game_menus_window_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameMenusWindowTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_menus_window_tests)
  add_dependencies(game_menus_window_tests gamedata)
endif()

# The screens as a new player walks them, with keys and clicks typed on an X server of the
# test's own.
tarvo_test(game_new_player_walk_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameNewPlayerWalkTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_new_player_walk_tests)
  add_dependencies(game_new_player_walk_tests gamedata)
endif()
