# The menu pictures (track thumbnails, winner pictures) of the game object.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Menus.cpp
)
