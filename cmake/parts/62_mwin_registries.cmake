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
