# Race game: driver records and driver files, input devices and controller mappings, and the
# game's driver until the driver screens exist; their tests.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/UsersClass.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/UsersClassRepair.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Input.cpp
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/GameDriver.cpp
)

if(TARVO_TESTS)
  # Driver and controller files, and controllers and the keyboard driving a race in a real window.
  tarvo_test(game_drivers_tests
    SOURCES tests/ALL/Source/Main/GameDriversTest.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  if(TARGET gamedata)
    add_dependencies(game_drivers_tests gamedata)
  endif()
endif()
