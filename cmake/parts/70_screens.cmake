# The screen machinery (indexed list, screen registry, screen manager) in the toolkit, and the
# game's screen set, layouts and controllers; their tests.
target_sources(mwin PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/MWin/EngIndexedList.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/EngScreens.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScreens.cpp
)

target_sources(tarvo_screens PRIVATE
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/TarvoLayout.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/AboutCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Collections/MainCollectionController.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/AboutCC.cpp
  ${CMAKE_SOURCE_DIR}/ALL/MWin/Control/MainCC.cpp
)

tarvo_test(mwin_indexed_list_tests SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/EngIndexedListTest.cpp LIBS mwin)
tarvo_test(mwin_screens_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinScreensTest.cpp ${CMAKE_SOURCE_DIR}/tests/support/TestMainHooks.cpp
  LIBS mwin)
