# Interface toolkit core: the root object and settings, the desktop and collections, windows,
# button groups and identifiers, the input route and the drag scroller; their tests.
target_sources(mwin PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWin.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinSettings.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinMessage.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinRootPointer.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinRootDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinID.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinDesktop.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinCollection.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinWindow.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinWindowControls.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinWindowDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinWindowScroll.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinGroup.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinGroupSubclasses.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinInput.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinInputGuard.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinInputCollection.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinInputWindow.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/EngScroller.cpp
)

tarvo_test(mwin_core_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinIDTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinSettingsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinMessageTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinDesktopTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinWindowTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinGroupTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinInputTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/EngScrollerTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/TestMainHooks.cpp
  LIBS mwin)
tarvo_test(mwin_core_gl_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinRootDrawTest.cpp
  LIBS mwin tarvo_gl_test_support LABELS gl)
