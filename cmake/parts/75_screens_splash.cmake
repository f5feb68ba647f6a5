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

# The splash, the menu pictures and the licence's award pictures in the real game's window.
tarvo_test(game_splash_window_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameSplashWindowTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_splash_window_tests)
  add_dependencies(game_splash_window_tests gamedata)
endif()

# The modules' texture names for animated pictures (the splash's animated variant uses them).
target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/ModulesTextures.cpp
)
tarvo_test(online_modules_textures_tests
  SOURCES tests/Multi_Engine/Modules/ModulesTexturesTest.cpp
  LIBS tarvo_online tarvo_gl_test_support)
