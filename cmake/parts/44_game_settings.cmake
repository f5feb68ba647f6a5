# Race game: the settings file with the last driver and the local best-times tables; its tests.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/SettingsClass.cpp
)

if(TARVO_TESTS)
  # The file and its tables, and the game loading it at start and saving it at exit.
  tarvo_test(game_settings_tests
    SOURCES tests/ALL/Source/Main/SettingsClassTest.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(game_settings_tests gamedata)
  endif()
endif()

if(TARVO_TESTS)
  # The game's window: full-screen switches, and leaving when the display settings are refused.
  tarvo_test(game_window_tests
    SOURCES tests/ALL/Source/Main/GameWindowTest.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(game_window_tests gamedata)
  endif()
endif()

if(TARVO_TESTS)
  # Every file the game writes, saved while the disk fills: old files kept, nothing half-made.
  tarvo_test(game_saves_window_tests
    SOURCES tests/ALL/Source/Main/GameSavesWindowTest.cpp
    LIBS tarvo_game tarvo_screens tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(game_saves_window_tests gamedata)
  endif()
  # Whole sessions on a data folder the player set up: links, modes, unreadable and refused
  # files, leftovers.
  tarvo_test(game_player_files_tests
    SOURCES tests/ALL/Source/Main/GamePlayerFilesTest.cpp
    LIBS tarvo_game tarvo_screens tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(game_player_files_tests gamedata)
  endif()
  # The game program itself started on a data folder with a pipe or a folder in a file's place,
  # and ended with Ctrl+Q typed on an X server of the test's own.
  tarvo_test(game_not_a_file_start_tests
    SOURCES tests/ALL/Source/Main/GameNotAFileStartTest.cpp tests/support/OwnXServerEnvironment.cpp
    LIBS tarvo_game tarvo_screens tarvo_gl_test_window
    LABELS gl)
  target_compile_definitions(game_not_a_file_start_tests PRIVATE TARVO_GAME_PROGRAM="$<TARGET_FILE:tarvo>")
  add_dependencies(game_not_a_file_start_tests tarvo)
  if(TARGET gamedata)
    add_dependencies(game_not_a_file_start_tests gamedata)
  endif()
endif()
