# The controller mapping screen: its layout, its controller and the capture of a mapping; its
# tests in the game's real window.
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/ControlsCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ControlsCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/ControlsCCCapture.cpp
)

if(TARVO_TESTS)
  # The screen's behaviour, with keys pushed into the window's event queue and a virtual pad.
  tarvo_test(screens_controls_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Control/ControlsCCTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  # The walk to the screen from a fresh start, typed on an X server of the test's own.
  tarvo_test(game_controls_window_tests
    SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameControlsWindowTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
    LIBS tarvo_game tarvo_gl_test_window
    LABELS gl)
  foreach(t screens_controls_tests game_controls_window_tests)
    if(TARGET gamedata AND TARGET ${t})
      add_dependencies(${t} gamedata)
    endif()
  endforeach()
endif()
