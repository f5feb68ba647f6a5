# Interface toolkit: scrollbars, the formatted-text control, popups, the tab panel and the
# on-screen keyboard; their tests.
target_sources(mwin PRIVATE
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScrollbar.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScrollbarInput.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScrollbarDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScriptButtonParagraphs.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScriptButton.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinScriptButtonDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinTabPanel.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinTabPanelSelect.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinTabPanelDraw.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinPopup.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinPopupBuild.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinPopupShow.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinPopupLook.cpp
  ${CMAKE_SOURCE_DIR}/Engine/MWin/MWinPopupKeyboard.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/KeyInputRules.cpp
  ${CMAKE_SOURCE_DIR}/Multi_Engine/Modules/KeyInputCollectionController.cpp
)

tarvo_test(mwin_popup_rules_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinScriptButtonParagraphsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Multi_Engine/Modules/KeyInputRulesTest.cpp
  LIBS mwin)

# The controls and popups in a real window, on an X server of the test program's own (the popups
# move the pointer).
tarvo_test(mwin_popup_gl_tests
  SOURCES
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinScrollbarTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinPopupTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinTabPanelTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinScriptButtonTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/Engine/MWin/MWinPopupKeyboardTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/OwnXServerEnvironment.cpp
  LIBS mwin tarvo_gl_test_support LABELS gl)
