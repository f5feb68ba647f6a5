# The menu pictures (track thumbnails, winner pictures) of the game object.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/Menus.cpp
)

# The splash shown before the first menu, with its particle effect.
target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Splash/Splash.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Splash/SplashDraw.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Splash/SplashEffects.cpp
)

# The game's side of the splash.
target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/GameSplash.cpp
)

tarvo_test(online_splash_tests
  SOURCES tests/Multi_Engine/Splash/SplashTest.cpp
  LIBS tarvo_online tarvo_gl_test_support
  LABELS gl)
if(TARGET gamedata AND TARGET online_splash_tests)
  add_dependencies(online_splash_tests gamedata)
endif()
