# Countries: the table, the player's country from the locale, the flags, the picker screen and
# the game's country prompt; their tests.
target_sources(tarvo_online PRIVATE
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/CountryModule.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/CountryTable.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/CountryLocale.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/CountryFlags.cpp
)

target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/CountryCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/CountryCC.cpp
)

target_sources(tarvo_game PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/Source/Main/GameCountry.cpp
)

tarvo_test(country_tests
  SOURCES tests/Multi_Engine/Modules/CountryTest.cpp
  LIBS tarvo_online tarvo_gl_test_support)
tarvo_test(country_flag_tests
  SOURCES tests/Multi_Engine/Modules/CountryFlagsTest.cpp
  LIBS tarvo_online tarvo_gl_test_support LABELS gl data)
if(TARGET country_flag_tests)
  add_dependencies(country_flag_tests gamedata)
endif()

# The country prompt and picker in the real game window.
tarvo_test(game_country_window_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/ALL/Source/Main/GameCountryWindowTest.cpp
  LIBS tarvo_game tarvo_gl_test_window
  LABELS gl)
if(TARGET gamedata AND TARGET game_country_window_tests)
  add_dependencies(game_country_window_tests gamedata)
endif()
