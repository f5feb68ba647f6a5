# The game's side of the world times, and the cross-promotion screen.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/TimesWorld.cpp
)

# The world times in the real game, against a stand-in server on 127.0.0.1.
tarvo_test(game_times_world_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/TimesWorldTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_times_world_tests)
  add_dependencies(game_times_world_tests gamedata)
endif()
