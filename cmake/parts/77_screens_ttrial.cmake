# The time-trial screen: its layout, its controller (the run, the local best times and the world
# half over the world-times glue) and its tests.
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/TTrialCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/TTrialCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/TTrialCCTimes.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/TTrialCCWorld.cpp
)
