# Interface toolkit: the texture and font registries, the range slider, frame, graph and colour
# picker controls, and the game's skin; their tests.
target_sources(mwin PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinTextures.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinTexturesButtons.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinTexturesDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinFonts.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinButtonRange.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinFrameButton.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinGraph.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinColour.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinColourInput.cpp
)

# The game's skin belongs to the screens' library; the game object calls it at start-up.
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Main/TarvoMWinMain.cpp
)

tarvo_test(mwin_registries_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinTexturesTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinFontsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinButtonRangeTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinFrameButtonTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinGraphTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinColourTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TestMainHooks.cpp
  LIBS mwin)
tarvo_test(mwin_registries_gl_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinTexturesDrawTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinControlsDrawTest.cpp
  LIBS mwin tarvo_gl_test_support LABELS gl)
tarvo_test(tarvo_mwin_skin_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/MWin/Main/TarvoMWinMainTest.cpp
  LIBS tarvo_screens tarvo_gl_test_support LABELS gl)
if(TARGET tarvo_mwin_skin_tests AND TARGET gamedata)
  add_dependencies(tarvo_mwin_skin_tests gamedata)
endif()
