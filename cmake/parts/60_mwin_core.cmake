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

# The group adds the subclass controls whose code is in the build (checked once every fragment
# has added its sources).
function(mwin_core_enable_subclasses)
  get_target_property(sources mwin SOURCES)
  set(defs "")
  foreach(pair "MWinScrollbar.cpp=SCROLLBAR" "MWinTabPanel.cpp=TAB_PANEL" "MWinScriptButton.cpp=SCRIPT_BUTTON"
               "MWinColour.cpp=COLOUR" "MWinGraph.cpp=GRAPH" "MWinFrameButton.cpp=FRAME_BUTTON")
    string(REPLACE "=" ";" parts ${pair})
    list(GET parts 0 file)
    list(GET parts 1 flag)
    if(sources MATCHES "Engine/MWin/${file}")
      list(APPEND defs MWIN_BUILD_${flag})
    endif()
  endforeach()
  set_source_files_properties(${CMAKE_SOURCE_DIR}/Engine/MWin/MWinGroupSubclasses.cpp
    TARGET_DIRECTORY mwin PROPERTIES COMPILE_DEFINITIONS "${defs}")
endfunction()
cmake_language(DEFER CALL mwin_core_enable_subclasses)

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
