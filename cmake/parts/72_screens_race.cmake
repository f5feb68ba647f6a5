# The screens around a quick race: set-up, results with the fast-forward of a race left early,
# and the pause; their tests.
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/TarvoNames.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/QRaceCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/QResCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/PauseCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/CarPaint.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/QRaceCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/QResCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/PauseCC.cpp
)
