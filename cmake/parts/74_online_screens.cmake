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

# The cross-promotion module (product list, paging, pictures, links) and its screen 'GADS'.
target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/GameAds/GameAds.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/GameAds/GameAdsList.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/GameAds/GameAdsGraphics.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/GameAds/GameAdsOnline.cpp
)
target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/GameAdsCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/GameAdsCC.cpp
)
tarvo_test(online_game_ads_tests
  SOURCES tests/Multi_Engine/GameAds/GameAdsTest.cpp
  LIBS tarvo_online tarvo_gl_test_support)

# The cross-promotion screen in the real game window.
tarvo_test(game_ads_window_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameAdsWindowTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_ads_window_tests)
  add_dependencies(game_ads_window_tests gamedata)
endif()

# The world view of the time-trial screen in the real game window, against the stand-in server.
tarvo_test(game_world_times_window_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameWorldTimesWindowTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_world_times_window_tests)
  add_dependencies(game_world_times_window_tests gamedata)
endif()
